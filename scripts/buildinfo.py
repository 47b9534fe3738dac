# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the downloads were built with, in Debian's .buildinfo format
(deb-buildinfo(5)), read from the system they are built on:

  buildinfo.py OUTPUT EPOCH DOWNLOAD... --source NAME --version VERSION
               --build-depends LIST

OUTPUT names each DOWNLOAD with its checksums and size (a .deb among them
gives its Binary and Architecture fields); the build's date (EPOCH, its
SOURCE_DATE_EPOCH, which every download carries) and architecture; what
taints the build system, as dpkg's vendor hook sees it; and every package
installed that the build can have used, with its exact version: the
packages LIST names (scripts/deps.sh --list), Debian's essential ones and
build-essential, and everything they depend on, every alternative and every
provider of a virtual package, as dpkg-genbuildinfo counts them. Nothing
in it depends on the time, the folders or the environment of the build, so
two builds with the same packages write the same bytes.
"""

import argparse
import email.utils
import hashlib
import datetime
import subprocess
from pathlib import Path

from debian.deb822 import PkgRelation

FIELDS = ["Package", "Architecture", "Version", "Essential", "Provides", "Pre-Depends", "Depends"]


def relations(field):
    """Each package a relation field names, every alternative of each
    relation, as python-debian parses it."""
    return [d for alternatives in PkgRelation.parse_relations(field) for d in alternatives] if field else []


def installed_packages():
    """{name: [each installed package of that name as {field: value}]} and
    {virtual name: [names of the packages that provide it]}."""
    query = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}\t" + "\t".join(f"${{{f}}}" for f in FIELDS)
                            + "\n"], check=True, capture_output=True, text=True).stdout
    packages, virtual = {}, {}
    for line in query.splitlines():
        status, *values = line.split("\t")
        if not status.startswith("ii"):
            continue
        package = dict(zip(FIELDS, values))
        packages.setdefault(package["Package"], []).append(package)
        for provided in relations(package["Provides"]):
            virtual.setdefault(provided["name"], []).append(package["Package"])
    return packages, virtual


def build_depends(roots):
    """Every installed package the build can have used, as the lines of
    Installed-Build-Depends ("libc6 (= 2.36-9+deb12u15)"), sorted; the
    package of another architecture than the build's named with it."""
    packages, virtual = installed_packages()
    build_arch = subprocess.run(["dpkg", "--print-architecture"], check=True, capture_output=True,
                                text=True).stdout.strip()
    todo = [name for name, found in packages.items() if any(p["Essential"] == "yes" for p in found)]
    todo += ["build-essential"] + roots
    seen, lines = set(), set()
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        name, _, arch = name.partition(":")
        arch = "" if arch in ("any", "native", "all") else arch
        found = [p for p in packages.get(name, []) if not arch or p["Architecture"] == arch]
        if not found:
            # A virtual package: which of its providers was used is not
            # known, so all of them; or an alternative left unused.
            todo += virtual.get(name, [])
            continue
        package = found[0]
        qualified = f"{name}:{package['Architecture']}" if package["Architecture"] not in (build_arch, "all") else name
        lines.add(f"{qualified} (= {package['Version']})")
        for field in ("Pre-Depends", "Depends"):
            todo += [d["name"] + (f":{d['archqual']}" if d.get("archqual") else "") for d in relations(package[field])]
    return sorted(lines)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("output")
    parser.add_argument("epoch", type=int)
    parser.add_argument("downloads", nargs="+")
    for option in ("source", "version", "build-depends"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()

    fields = [("Format", "1.0"), ("Source", args.source)]
    debs = [Path(d) for d in args.downloads if d.endswith(".deb")]
    if debs:
        def field(name):
            return {subprocess.run(["dpkg-deb", "-f", deb, name], check=True, capture_output=True,
                                   text=True).stdout.strip() for deb in debs}
        fields += [("Binary", " ".join(sorted(field("Package")))), ("Architecture", " ".join(sorted(field("Architecture"))))]
    fields.append(("Version", args.version))
    downloads = sorted(Path(d) for d in args.downloads)
    for name, algorithm in (("Md5", hashlib.md5), ("Sha1", hashlib.sha1), ("Sha256", hashlib.sha256)):
        fields.append((f"Checksums-{name}", [f"{algorithm(d.read_bytes()).hexdigest()} {d.stat().st_size} {d.name}"
                                             for d in downloads]))

    def output(*command):
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()

    date = datetime.datetime.fromtimestamp(args.epoch, datetime.timezone.utc)
    fields += [("Build-Origin", output("dpkg-vendor", "--query", "Vendor")),
               ("Build-Architecture", output("dpkg", "--print-architecture")),
               ("Build-Date", email.utils.format_datetime(date))]
    tainted = output("perl", "-MDpkg::Vendor=run_vendor_hook", "-e", 'print join("\\n", run_vendor_hook("build-tainted-by"))')
    if tainted:
        fields.append(("Build-Tainted-By", tainted.splitlines()))
    roots = Path(args.build_depends).read_text().split()
    lines = build_depends(roots)
    fields.append(("Installed-Build-Depends", [line + "," for line in lines[:-1]] + lines[-1:]))
    fields.append(("Environment", [f'SOURCE_DATE_EPOCH="{args.epoch}"']))

    text = ""
    for name, value in fields:
        text += f"{name}: {value}\n" if isinstance(value, str) else f"{name}:\n" + "".join(f" {v}\n" for v in value)
    Path(args.output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
