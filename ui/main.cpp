#include "ui/app.h"

int main() { return kestrova::RunKestrova(); }
