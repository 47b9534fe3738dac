# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the .buildinfo files in DIST and checks them against the
downloads and the system they were built on: the Debian package's, named
as Debian names it, and one for every other download, each in Debian's
format (python-debian reads it, and every package in it stands at one exact
version, as debootsnap needs); each names its downloads and the source
archive with their sizes and MD5, SHA-1 and SHA-256 sums, and nothing
else; the Debian package's, its Binary, Architecture and Version; the
build's architecture, and its date and SOURCE_DATE_EPOCH as the source
archive's manifest names them; and in Installed-Build-Depends every package
scripts/deps.sh --list test names, build-essential and every essential
package, each at the version installed here, and with each package what
it depends on that is installed, the providers of a virtual one included.
  python3 buildinfo_test.py DIST SOURCE      (ctest runs it as dist.buildinfo)
"""

import email.utils
import hashlib
import re
import subprocess
import sys
import tarfile
from pathlib import Path

from debian.deb822 import BuildInfo, PkgRelation

dist, source = Path(sys.argv[1]), Path(sys.argv[2])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def output(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


sums = dict(reversed(line.split("  ", 1)) for line in (dist / "SHA256SUMS").read_text().splitlines())
downloads = sorted(n for n in sums if not n.endswith((".spdx.json", ".buildinfo")))
[deb] = [n for n in downloads if n.endswith(".deb")]
[archive] = [n for n in downloads if n.endswith(".tar.gz")]
with tarfile.open(dist / archive) as tar:
    manifest = tar.extractfile(next(m for m in tar.getmembers() if m.name.endswith("/source-manifest.txt")))
    epoch = int(re.search(rb"^SOURCE_DATE_EPOCH=(\d+)$", manifest.read(), re.M).group(1))

# What is installed here: each package's version, and what it depends on.
installed, depends, provides, essential = {}, {}, {}, set()
for line in output("dpkg-query", "-W", "-f=${db:Status-Abbrev}\t${Package}\t${Version}\t${Essential}\t"
                   "${Provides}\t${Pre-Depends}, ${Depends}\n").splitlines():
    status, package, version, is_essential, provided, needed = line.split("\t")
    if status.startswith("ii"):
        installed[package] = version
        depends[package] = [d["name"] for group in PkgRelation.parse_relations(needed.strip(", ")) for d in group
                            if d["name"]] if needed.strip(", ") else []
        for group in PkgRelation.parse_relations(provided) if provided else []:
            for d in group:
                provides.setdefault(d["name"], set()).add(package)
        if is_essential == "yes":
            essential.add(package)
roots = set(output("bash", str(source / "scripts/deps.sh"), "--list", "test").split()) | {"build-essential"}

expected = {
    deb.removesuffix(".deb") + ".buildinfo": [archive, deb],
    archive.removesuffix(".tar.gz") + ".buildinfo": [n for n in downloads if n != deb],
}
check(sorted(n for n in sums if n.endswith(".buildinfo")) == sorted(expected),
      f".buildinfo files {sorted(n for n in sums if n.endswith('.buildinfo'))}, not {sorted(expected)}")
for name, named in expected.items():
    if not check((dist / name).exists(), f"no {name}"):
        continue
    info = BuildInfo(open(dist / name, encoding="utf-8"))
    missing = [field for field in ("Format", "Source", "Version", "Checksums-Md5", "Checksums-Sha1",
                                   "Checksums-Sha256", "Build-Architecture", "Build-Date",
                                   "Installed-Build-Depends", "Environment") if field not in info]
    if not check(not missing, f"{name}: no {', '.join(missing)}"):
        continue
    check(info.get("Format") == "1.0" and info.get("Source") == output("dpkg-deb", "-f", str(dist / deb), "Package"),
          f"{name}: Format {info.get('Format')}, Source {info.get('Source')}")
    if deb in named:
        for field in ("Package", "Architecture", "Version"):
            value = output("dpkg-deb", "-f", str(dist / deb), field)
            check(info.get({"Package": "Binary"}.get(field, field)) == value, f"{name}: {field} is not {value}")

    # Each download with its size and sums, and no other file.
    for field, algorithm in (("Checksums-Md5", hashlib.md5), ("Checksums-Sha1", hashlib.sha1),
                             ("Checksums-Sha256", hashlib.sha256)):
        listed = sorted(tuple(line.split()) for line in info.get_as_string(field).strip().splitlines())
        actual = sorted((algorithm((dist / n).read_bytes()).hexdigest(), str((dist / n).stat().st_size), n)
                        for n in named)
        check(listed == actual, f"{name}: {field} lists {listed}, the files are {actual}")

    # Where and when.
    check(info.get("Build-Architecture") == output("dpkg", "--print-architecture"),
          f"{name}: Build-Architecture {info.get('Build-Architecture')}")
    check(email.utils.parsedate_to_datetime(info["Build-Date"]).timestamp() == epoch,
          f"{name}: Build-Date {info['Build-Date']}, the source archive's time is {epoch}")
    check(info.get_environment() == {"SOURCE_DATE_EPOCH": str(epoch)}, f"{name}: Environment {info.get_environment()}")

    # Every package the build can have used, at the version installed.
    listed = {}
    for group in info.relations["installed-build-depends"]:
        check(len(group) == 1 and group[0]["version"] and group[0]["version"][0] == "=",
              f"{name}: {group} is not one package at one version")
        listed[group[0]["name"]] = group[0]["version"][1] if group[0]["version"] else None
    for package, version in listed.items():
        check(installed.get(package) == version, f"{name}: {package} {version}, installed {installed.get(package)}")
    wanted = (roots | essential) & set(installed)
    check(wanted <= set(listed), f"{name}: lacks {sorted(wanted - set(listed))}")
    for package in listed:
        for needed in depends.get(package, []):
            for real in ({needed} & set(installed)) | provides.get(needed, set()):
                check(real in listed, f"{name}: lists {package} but not {real}, which it depends on")

for failure in failures:
    print(f"buildinfo_test: {failure}")
print(f"buildinfo_test: {'failed' if failures else 'every .buildinfo as expected'}")
sys.exit(1 if failures else 0)
