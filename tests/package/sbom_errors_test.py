# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/sbom.py writes no bill of materials that would name a component
without its licence or its version: a component with no licence, or an
empty one, and one whose Debian package is not installed (so that the
version the download was built with is unknown), each stop it with a
message that names them; the same component with both is described. Nor
one that lists a link as a file: a link in the source archive stops it.
  python3 sbom_errors_test.py SBOM_PY WORK      (ctest runs it as package.sbom_errors)
"""

import json
import subprocess
import sys
import tarfile
import tempfile
import zipfile
from pathlib import Path

sbom, work = sys.argv[1:]

# What a component says in data/third_party.toml; what sbom.py must say.
CASES = [
    ("a component with its licence and version", 'license = "MIT"\nwindows = "libc6"', None),
    ("a component with no licence", 'windows = "libc6"', "Runtime names no licence"),
    ("a component with an empty licence", 'license = ""\nwindows = "libc6"', "Runtime names no licence"),
    ("a component whose package is not installed", 'license = "MIT"\nwindows = "kestrova-no-such-package"',
     "the Debian package kestrova-no-such-package is not installed, so its version is unknown"),
]

failures = []
with tempfile.TemporaryDirectory(dir=work) as folder:
    download = Path(folder, "kestrova-0-windows-x86_64.zip")
    with zipfile.ZipFile(download, "w") as archive:
        archive.writestr("kestrova-0-windows-x86_64/kestrova.exe", b"MZ")
    for what, fields, message in CASES:
        data = Path(folder, "third_party.toml")
        data.write_text(f'[[components]]\nname = "Runtime"\noriginator = "Organization: Its makers"\n'
                        f'into = "kestrova.exe"\n{fields}\n')
        output = Path(folder, "document.spdx.json")
        output.unlink(missing_ok=True)
        run = subprocess.run([sys.executable, sbom, "document", data, "windows", download, download, "0", output,
                              "--version=0", "--authors=Its makers", "--copyright=Its makers",
                              "--homepage=https://example.org/"], capture_output=True, text=True)
        if message is None:
            described = run.returncode == 0 and any(p["name"] == "Runtime" and p["versionInfo"]
                                                    for p in json.loads(output.read_text())["packages"])
            if not described:
                failures.append(f"{what}: not described ({run.stderr.strip()})")
        elif run.returncode == 0 or message not in run.stderr:
            failures.append(f"{what}: exit code {run.returncode}, {run.stderr.strip() or 'no message'}")

    source = Path(folder, "kestrova-0.tar.gz")
    with tarfile.open(source, "w:gz") as archive:
        link = tarfile.TarInfo("kestrova-0/LICENSES/GPL-3.0-or-later.txt")
        link.type, link.linkname = tarfile.SYMTYPE, "../LICENSE"
        archive.addfile(link)
    run = subprocess.run([sys.executable, sbom, "document", data, "source", source, source, "0", output,
                          "--version=0", "--authors=Its makers", "--copyright=Its makers",
                          "--homepage=https://example.org/"], capture_output=True, text=True)
    if run.returncode == 0 or "./LICENSES/GPL-3.0-or-later.txt is a link to ../LICENSE" not in run.stderr:
        failures.append(f"a link in the source archive: exit code {run.returncode}, {run.stderr.strip() or 'no message'}")

for failure in failures:
    print(f"sbom_errors_test: {failure}")
print(f"sbom_errors_test: {len(CASES) + 1} cases, {'failed' if failures else 'as expected'}")
sys.exit(1 if failures else 0)
