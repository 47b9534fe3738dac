# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the SPDX document beside every download in DIST and checks it: it
parses as SPDX 2.3 JSON; it describes its download by name and SHA-256, the
same as SHA256SUMS; it lists Kestrova's own files, each with a licence; and
it lists every component of others that the download carries or needs, each
with a version and a valid licence expression: those data/third_party.toml
names for it, the ones named below, and for the Debian package everything
its Depends field names. THIRD-PARTY.txt in the Windows archive names each
of its components as the document does. Last, sha256sum -c accepts
SHA256SUMS.
  python3 sbom_test.py DIST DATA      (ctest runs it as dist.sbom)
"""

import hashlib
import io
import json
import os
import re
import subprocess
import sys
import tomllib
import zipfile

from license_expression import get_spdx_licensing

dist, data_path = sys.argv[1:]
data = tomllib.load(open(data_path, "rb"))
licensing = get_spdx_licensing()
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


# Each download by the end of its name: its kind, and what it must list
# whatever the data says.
KINDS = [
    (r"_amd64\.deb$", "deb", ["libc6", "libqt6core6", "libqt6widgets6"]),
    (r"-windows-x86_64\.zip$", "windows", ["MinGW-w64 runtime", "winpthreads", "libstdc++", "libgcc"]),
    (r"-windows-x86_64\.exe$", "installer", ["MinGW-w64 runtime", "winpthreads", "libstdc++", "libgcc", "NSIS"]),
    (r"-web\.zip$", "web", ["Emscripten libc", "Emscripten libc++", "Emscripten libc++abi",
                            "Emscripten compiler-rt"]),
    (r"\.tar\.gz$", "source", []),
]

sums = dict(reversed(line.split("  ", 1)) for line in open(f"{dist}/SHA256SUMS").read().splitlines())
downloads = sorted(name for name in sums if not name.endswith(".spdx.json"))
check(len(downloads) == len(KINDS), f"{len(KINDS)} downloads expected, SHA256SUMS names {downloads}")
for pattern, kind, required in KINDS:
    matches = [name for name in downloads if re.search(pattern, name)]
    if not check(len(matches) == 1, f"one download of kind {kind} expected, found {matches}"):
        continue
    name = matches[0]
    where = f"{name}.spdx.json"
    try:
        doc = json.load(open(f"{dist}/{where}", encoding="utf-8"))
    except (OSError, ValueError) as error:
        check(False, f"{where}: {error}")
        continue
    check(doc.get("spdxVersion") == "SPDX-2.3" and doc.get("dataLicense") == "CC0-1.0", f"{where}: not SPDX 2.3")
    ids = [element["SPDXID"] for element in doc["packages"] + doc["files"]] + ["SPDXRef-DOCUMENT"]
    packages = {package["SPDXID"]: package for package in doc["packages"]}
    files = {file["SPDXID"]: file for file in doc["files"]}
    check(len(ids) == len(set(ids)), f"{where}: an SPDXID stands twice")
    for relation in doc["relationships"]:
        check(relation["spdxElementId"] in ids and relation["relatedSpdxElement"] in ids,
              f"{where}: a relationship names an unknown element: {relation}")

    # The download itself, with the checksum of its file.
    described = [packages.get(element) for element in doc["documentDescribes"]]
    download = described[0] if len(described) == 1 and described[0] else {}
    actual = hashlib.sha256(open(f"{dist}/{name}", "rb").read()).hexdigest()
    stated = [c["checksumValue"] for c in download.get("checksums", []) if c["algorithm"] == "SHA256"]
    check(download.get("packageFileName") == name, f"{where}: describes {download.get('packageFileName')}")
    check(stated == [actual] and sums[name] == actual,
          f"{where}: SHA-256 {stated}, SHA256SUMS {sums[name]}, the file {actual}")

    # Kestrova's own files, each with its licence.
    kestrova = [p for p in packages.values() if p["name"] == "Kestrova"]
    if check(len(kestrova) == 1, f"{where}: no package Kestrova"):
        own = [files[file_id] for file_id in kestrova[0]["hasFiles"]]
        names = {file["fileName"]: file["licenseConcluded"] for file in own}
        check(names.get("./calc/hinge_model.cpp") == "GPL-3.0-or-later"
              and names.get("./data/kestrova.metainfo.xml.in") == "CC0-1.0",
              f"{where}: Kestrova's files lack their licences")
        for file in own:
            check(not licensing.validate(file["licenseConcluded"]).errors
                  and file["licenseConcluded"] != "NOASSERTION", f"{where}: {file['fileName']} has no licence")

    # The components of others, each related to the download.
    related = {r["relatedSpdxElement"] for r in doc["relationships"]
               if r["spdxElementId"] == download.get("SPDXID") and r["relationshipType"] in ("CONTAINS", "DEPENDS_ON")}
    listed = {packages[i]["name"]: packages[i] for i in related if packages[i]["name"] != "Kestrova"}
    expected = set(required)
    for component in data["components"]:
        for key in {"installer": ["windows", "installer"]}.get(kind, [kind]):
            value = component.get(key)
            if isinstance(value, str):
                expected.add(component["name"])
    if kind == "deb":
        depends = subprocess.run(["dpkg-deb", "-f", f"{dist}/{name}", "Depends"], check=True,
                                 capture_output=True, text=True).stdout
        expected |= {re.match(r"\s*([^\s(|]+)", part).group(1) for part in re.split(r"[,|]", depends) if part.strip()}
    check(expected <= set(listed), f"{where}: lacks {sorted(expected - set(listed))}")
    for component in listed.values():
        check(component.get("versionInfo") and not licensing.validate(component["licenseConcluded"]).errors,
              f"{where}: {component['name']} has no version or no valid licence: {component}")

    # The notices in the Windows archive say what the document says.
    if kind == "windows":
        with zipfile.ZipFile(f"{dist}/{name}") as archive:
            member = next(m for m in archive.namelist() if m.endswith("/THIRD-PARTY.txt"))
            notices = io.TextIOWrapper(archive.open(member), encoding="utf-8").read()
        for component in listed.values():
            line = f"{component['name']} {component['versionInfo']}, under {component['licenseConcluded']}"
            check(line in notices, f"{member} lacks: {line}")

verified = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=dist, capture_output=True, text=True)
check(verified.returncode == 0, f"sha256sum -c SHA256SUMS:\n{verified.stdout}{verified.stderr}")
check(set(sums) | {"SHA256SUMS"} == set(os.listdir(dist)), "SHA256SUMS does not name every file")

for failure in failures:
    print(f"sbom_test: {failure}")
print(f"sbom_test: {len(downloads)} downloads, {'failed' if failures else 'every document as expected'}")
sys.exit(1 if failures else 0)
