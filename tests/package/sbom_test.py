# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the SPDX document beside every download in DIST and checks it
against the download itself: it is valid against the SPDX 2.3 JSON Schema
(ajv, in MODULES); it describes its download by name and SHA-256, the same
as SHA256SUMS; it lists every file the download holds, each with the
SHA-1 and SHA-256 of that file as the download holds it (unpacked here by
dpkg-deb, unzip and tar; a link's are those of the name it links to,
never those of another file), and nothing else; the installer's, every
file the installer puts in place, installed here silently under Wine, with
the checksums of the file installed, and every Start menu shortcut it
makes, with the file it starts, and nothing else; the source archive's lists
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
  python3 sbom_test.py DIST DATA SCHEMA VALIDATE MODULES
      in a Wine session (tests/win/wine_session.sh run; ctest runs it as dist.sbom)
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
     None),
    (r"-web\.zip$", "web", ["Emscripten libc", "Emscripten libc++", "Emscripten libc++abi",
                            "Emscripten compiler-rt"],
     ["unzip", "-q", "{download}", "-d", "{folder}"]),
    (r"\.tar\.gz$", "source", [], ["tar", "-xzf", "{download}", "-C", "{folder}"]),
]

# Where the installer is installed to, on Wine's drive C:, and where the
# Start menu of all users keeps its programs' shortcuts there.
INSTALLED = "Kestrova-sbom"
START_MENU = "ProgramData/Microsoft/Windows/Start Menu/Programs"


def installed(download):
    """What the installer puts in place, installed silently under Wine: the
    files of the folder it installs to ({"./path": the file}), every
    shortcut it makes in the Start menu ({path below START_MENU: its
    bytes}), and anything else it leaves on drive C: ([path]); Windows' own
    folder and temporary folders (where its plug-ins run from) aside."""
    drive = Path(os.environ["WINEPREFIX"], "drive_c")

    def files():  # each file with its time and size, to tell the ones the installer writes
        return {(path, path.stat().st_mtime_ns, path.stat().st_size) for path in drive.rglob("*")
                if path.is_file() and path.parts[len(drive.parts)] != "windows"
                and "temp" not in (part.lower() for part in path.parts[len(drive.parts):])}

    before = files()
    # Its output through a file: Wine's services, which the first program
    # of a session starts, live on and would hold a pipe open.
    with tempfile.TemporaryFile() as log:
        ran = subprocess.run(["/usr/lib/wine/wine64", download, "/S", f"/D=C:\\{INSTALLED}"], stdout=log, stderr=log)
        log.seek(0)
        if ran.returncode != 0:
            sys.exit(f"sbom_test: the installer ended with {ran.returncode}: {log.read().decode(errors='replace')}")
    folder, shortcuts, others = {}, {}, []
    for path in sorted({path for path, _, _ in files() - before}):
        relative = path.relative_to(drive)
        if relative.is_relative_to(INSTALLED):
            folder["./" + relative.relative_to(INSTALLED).as_posix()] = path
        elif relative.is_relative_to(START_MENU) and path.suffix == ".lnk":
            shortcuts[relative.relative_to(START_MENU).as_posix()] = path.read_bytes()
        else:
            others.append(relative.as_posix())
    return folder, shortcuts, others


def unpacked(kind, command, download, folder):
    """Every file of an unpacked download as {"./path": the file}, paths
    below an archive's top folder."""
    subprocess.run([part.format(download=download, folder=folder) for part in command], check=True,
                   capture_output=True)
    top = Path(folder)
    if kind in ("windows", "web", "source"):
        [top] = list(top.iterdir())
    return {"./" + path.relative_to(top).as_posix(): path for path in top.rglob("*")}


def checksums_of(paths):
    """{"./path": (sha1, sha256)} of every file and link of {"./path": the file}."""
    held = {}
    for name, path in paths.items():
        if path.is_symlink():
            # A link's own content is the name of what it links to: listed
            # with that file's checksums, it would pass for that file.
            content = os.readlink(path).encode()
        elif path.is_file():
            content = path.read_bytes()
        else:
            continue
        held[name] = (hashlib.sha1(content).hexdigest(), hashlib.sha256(content).hexdigest())
    return held


sums = dict(reversed(line.split("  ", 1)) for line in open(f"{dist}/SHA256SUMS").read().splitlines())
downloads = sorted(name for name in sums if not name.endswith((".spdx.json", ".buildinfo")))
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
    shortcuts = {}
    with tempfile.TemporaryDirectory(dir=Path(dist).parent) as folder:
        if unpack:
            held = checksums_of(unpacked(kind, unpack, f"{dist}/{name}", folder))
        else:
            paths, shortcuts, others = installed(f"{dist}/{name}")
            held = checksums_of(paths)
            check(not others, f"{where}: the installer also puts in place {others}")
    check(set(listed) == set(held), f"{where}: lists {sorted(set(listed) - set(held))} that the download does "
                                    f"not hold, and not {sorted(set(held) - set(listed))}")
    for path in sorted(set(listed) & set(held)):
        check(listed[path] == held[path], f"{where}: {path}'s checksums {listed[path]}, in the download {held[path]}")
    check(len(listed) == len(files), f"{where}: lists files its download does not contain")

    # The installer's Start menu shortcuts, each an annotation of the
    # download that names the installed file it starts.
    named = dict(re.match(r"Start menu shortcut (\S+) to (\S+):", a["comment"]).groups()
                 for a in download.get("annotations", []) if a["comment"].startswith("Start menu shortcut "))
    check(set(named) == set(shortcuts), f"{where}: names the shortcuts {sorted(named)}, the installer makes "
                                        f"{sorted(shortcuts)}")
    for link in sorted(set(named) & set(shortcuts)):
        started = f"C:\\{INSTALLED}\\{named[link].removeprefix('./')}".replace("/", "\\").lower()
        content = shortcuts[link].lower()
        check(started.encode() in content or started.encode("utf-16-le") in content,
              f"{where}: the shortcut {link} does not start {named[link]}")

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
