# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the SPDX document beside every download in DIST and checks it
against the download itself: it is valid against the SPDX 2.3 JSON Schema
(ajv, in MODULES); it describes its download by name and SHA-256, the same
as SHA256SUMS; it lists every file the download holds, each with the
SHA-1 and SHA-256 of that file as the download holds it (unpacked here by
dpkg-deb, unzip, 7z and tar; a link's are those of the name it links to,
never those of another file), and nothing else; the source archive's lists
each of Kestrova's own files with its licence; every other document names
the source archive it was built from, by its SHA-256; and it lists every
component of others that the download carries, needs or recommends, each
with a version, a valid licence, a supplier and a download location: those
data/third_party.toml names for it, the ones named below, and for the
Debian package everything its Depends field names (DEPENDS_ON) and its
Recommends field (OPTIONAL_DEPENDENCY_OF); a runtime linked into a program
statically is so (STATIC_LINK from that program's file). THIRD-PARTY.txt in
the Windows archive names each of its components as the document does.
Last, sha256sum -c accepts SHA256SUMS.
  python3 sbom_test.py DIST DATA SCHEMA VALIDATE MODULES      (ctest runs it as dist.sbom)
"""

import hashlib
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import tomllib
import zipfile
from pathlib import Path

from license_expression import get_spdx_licensing

dist, data_path, schema, validator, modules = sys.argv[1:]
data = tomllib.load(open(data_path, "rb"))
licensing = get_spdx_licensing()
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


# Each download by the end of its name: its kind, what it must list
# whatever the data says, and the command that unpacks it into a folder.
KINDS = [
    (r"_amd64\.deb$", "deb", ["libc6", "libqt6core6", "libqt6widgets6", "qt6-qpa-plugins"],
     ["dpkg-deb", "-x", "{download}", "{folder}"]),
    (r"-windows-x86_64\.zip$", "windows", ["MinGW-w64 runtime", "winpthreads", "libstdc++", "libgcc"],
     ["unzip", "-q", "{download}", "-d", "{folder}"]),
    (r"-windows-x86_64\.exe$", "installer", ["MinGW-w64 runtime", "winpthreads", "libstdc++", "libgcc", "NSIS"],
     ["7z", "x", "-bd", "-o{folder}", "{download}"]),
    (r"-web\.zip$", "web", ["Emscripten libc", "Emscripten libc++", "Emscripten libc++abi",
                            "Emscripten compiler-rt"],
     ["unzip", "-q", "{download}", "-d", "{folder}"]),
    (r"\.tar\.gz$", "source", [], ["tar", "-xzf", "{download}", "-C", "{folder}"]),
]

# The installer's own code (its uninstaller and the plug-ins it runs from
# a temporary folder) is the component NSIS, not a file it installs.
NSIS_OWN = re.compile(r"^\./(\$PLUGINSDIR/.*|Uninstall\.exe)$")


def held_files(kind, command, download, folder):
    """Every file of the download as {"./path": (sha1, sha256)}, paths below
    an archive's top folder."""
    subprocess.run([part.format(download=download, folder=folder) for part in command], check=True,
                   capture_output=True)
    top = Path(folder)
    if kind in ("windows", "web", "source"):
        [top] = list(top.iterdir())
    held = {}
    for path in top.rglob("*"):
        name = "./" + path.relative_to(top).as_posix()
        if path.is_symlink():
            # A link's own content is the name of what it links to: listed
            # with that file's checksums, it would pass for that file.
            content = os.readlink(path).encode()
        elif path.is_file() and not (kind == "installer" and NSIS_OWN.match(name)):
            content = path.read_bytes()
        else:
            continue
        held[name] = (hashlib.sha1(content).hexdigest(), hashlib.sha256(content).hexdigest())
    return held


sums = dict(reversed(line.split("  ", 1)) for line in open(f"{dist}/SHA256SUMS").read().splitlines())
downloads = sorted(name for name in sums if not name.endswith(".spdx.json"))
documents = sorted(name for name in sums if name.endswith(".spdx.json"))
check(len(downloads) == len(KINDS), f"{len(KINDS)} downloads expected, SHA256SUMS names {downloads}")

# Every document valid against the SPDX 2.3 JSON Schema.
validated = subprocess.run(["node", validator, modules, schema] + [f"{dist}/{name}" for name in documents],
                           capture_output=True, text=True)
print(validated.stdout + validated.stderr, end="")
check(validated.returncode == 0 and len(documents) == len(KINDS), "not every document is valid SPDX 2.3")

source_archive = next((name for name in downloads if name.endswith(".tar.gz")), "")
for pattern, kind, required, unpack in KINDS:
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
    ids = [element["SPDXID"] for element in doc["packages"] + doc["files"]] + ["SPDXRef-DOCUMENT"]
    packages = {package["SPDXID"]: package for package in doc["packages"]}
    files = {file["SPDXID"]: file for file in doc["files"]}
    check(len(ids) == len(set(ids)), f"{where}: an SPDXID stands twice")
    relations = {(r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"]) for r in doc["relationships"]}
    for a, _, b in relations:
        check(a in ids and b in ids, f"{where}: a relationship names an unknown element: {a}, {b}")

    # The download itself, with the checksum of its file.
    described = [b for a, t, b in relations if a == "SPDXRef-DOCUMENT" and t == "DESCRIBES"]
    download = packages.get(described[0], {}) if len(described) == 1 else {}
    download_id = download.get("SPDXID")
    actual = hashlib.sha256(open(f"{dist}/{name}", "rb").read()).hexdigest()
    stated = [c["checksumValue"] for c in download.get("checksums", []) if c["algorithm"] == "SHA256"]
    check(download.get("packageFileName") == name, f"{where}: describes {download.get('packageFileName')}")
    check(stated == [actual] and sums[name] == actual,
          f"{where}: SHA-256 {stated}, SHA256SUMS {sums[name]}, the file {actual}")

    # Every file the download holds, as it holds it, and no other.
    listed = {}
    for file_id in (b for a, t, b in relations if a == download_id and t == "CONTAINS" and b in files):
        file = files[file_id]
        listed[file["fileName"]] = tuple(next((c["checksumValue"] for c in file["checksums"] if c["algorithm"] == a), "")
                                         for a in ("SHA1", "SHA256"))
    with tempfile.TemporaryDirectory(dir=Path(dist).parent) as folder:
        held = held_files(kind, unpack, f"{dist}/{name}", folder)
    check(set(listed) == set(held), f"{where}: lists {sorted(set(listed) - set(held))} that the download does "
                                    f"not hold, and not {sorted(set(held) - set(listed))}")
    for path in sorted(set(listed) & set(held)):
        check(listed[path] == held[path], f"{where}: {path}'s checksums {listed[path]}, in the download {held[path]}")
    check(len(listed) == len(files), f"{where}: lists files its download does not contain")

    if kind == "source":
        # Kestrova's own files, each with its licence; licence texts aside.
        by_name = {file["fileName"]: file for file in doc["files"]}
        check(by_name.get("./calc/hinge_model.cpp", {}).get("licenseConcluded") == "GPL-3.0-or-later"
              and by_name.get("./data/kestrova.metainfo.xml.in", {}).get("licenseConcluded") == "CC0-1.0",
              f"{where}: Kestrova's files lack their licences")
        for file in doc["files"]:
            if "comment" not in file:
                check(file.get("licenseConcluded", "NOASSERTION") != "NOASSERTION"
                      and not licensing.validate(file["licenseConcluded"]).errors,
                      f"{where}: {file['fileName']} has no licence")
    else:
        built_from = [packages[b] for a, t, b in relations if a == download_id and t == "GENERATED_FROM"]
        source_sum = [c["checksumValue"] for p in built_from for c in p.get("checksums", [])]
        check([p["name"] for p in built_from] == [source_archive] and source_sum == [sums.get(source_archive)],
              f"{where}: names {[p['name'] for p in built_from]} as its source, not {source_archive}")

    # The components of others, each related to the download or to the
    # file it is linked into.
    own = {download_id} | set(files)
    components = {}
    for a, t, b in relations:
        if a in own and t in ("CONTAINS", "DEPENDS_ON", "STATIC_LINK") and b in packages:
            components[packages[b]["name"]] = (t, a, packages[b])
        if b == download_id and t == "OPTIONAL_DEPENDENCY_OF":
            components[packages[a]["name"]] = (t, b, packages[a])
    expected = {name: None for name in required}
    for component in data["components"]:
        for key in {"installer": ["windows", "installer"]}.get(kind, [kind]):
            if isinstance(component.get(key), str):
                expected[component["name"]] = component.get("relationship", "STATIC_LINK") if component.get(
                    "into") else "CONTAINS"
    if kind == "deb":
        for field, relation in (("Depends", "DEPENDS_ON"), ("Recommends", "OPTIONAL_DEPENDENCY_OF")):
            value = subprocess.run(["dpkg-deb", "-f", f"{dist}/{name}", field], check=True,
                                   capture_output=True, text=True).stdout
            for part in re.split(r"[,|]", value):
                if part.strip():
                    expected[re.match(r"\s*([^\s(|]+)", part).group(1)] = relation
    check(set(expected) <= set(components), f"{where}: lacks {sorted(set(expected) - set(components))}")
    for component_name, relation in expected.items():
        if component_name in components and relation:
            check(components[component_name][0] == relation,
                  f"{where}: {component_name} is {components[component_name][0]}, not {relation}")
    for relation, _, component in components.values():
        check(component.get("versionInfo") and not licensing.validate(component.get("licenseConcluded", "")).errors,
              f"{where}: {component['name']} has no version or no valid licence: {component}")
        check(component.get("supplier", "NOASSERTION") != "NOASSERTION"
              and component.get("downloadLocation", "NOASSERTION") not in ("NOASSERTION", "NONE"),
              f"{where}: {component['name']} has no supplier or no download location")
        if relation == "STATIC_LINK":
            linked_into = files[components[component["name"]][1]]["fileName"]
            check(linked_into.endswith((".exe", ".wasm")), f"{where}: {component['name']} linked into {linked_into}")

    # The notices in the Windows archive say what the document says.
    if kind == "windows":
        with zipfile.ZipFile(f"{dist}/{name}") as archive:
            member = next(m for m in archive.namelist() if m.endswith("/THIRD-PARTY.txt"))
            notices = io.TextIOWrapper(archive.open(member), encoding="utf-8").read()
        for _, _, component in components.values():
            line = f"{component['name']} {component['versionInfo']}, under {component['licenseConcluded']}"
            check(line in notices, f"{member} lacks: {line}")

verified = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=dist, capture_output=True, text=True)
check(verified.returncode == 0, f"sha256sum -c SHA256SUMS:\n{verified.stdout}{verified.stderr}")
check(set(sums) | {"SHA256SUMS"} == set(os.listdir(dist)), "SHA256SUMS does not name every file")

for failure in failures:
    print(f"sbom_test: {failure}")
print(f"sbom_test: {len(downloads)} downloads, {'failed' if failures else 'every document as expected'}")
sys.exit(1 if failures else 0)
