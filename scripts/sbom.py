# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a download of Kestrova holds, read from the download itself, from
the source archive it was built from and from data/third_party.toml:

  sbom.py notices DATA TEMPLATE OUTPUT
      the notices that come with the Windows program (THIRD-PARTY.txt):
      TEMPLATE with @KESTROVA_NOTICES@ replaced by the notices of the
      components linked into kestrova.exe, with Windows' line ends.

  sbom.py document DATA KIND ARTIFACT SOURCE_ARCHIVE EPOCH OUTPUT
                   --version VERSION --authors WHO
                   --copyright LINE --homepage URL [--nsis-script SCRIPT]
      the SPDX 2.3 document of one download (JSON): the download with its
      SHA-256; every file it holds with its checksums (the package's files
      as they are installed, an archive's members, the files the installer
      puts in place, its uninstaller among them); in the installer's, the
      Start menu shortcuts it makes, as SCRIPT (the NSIS script it was
      compiled from) makes them; in the source archive's, each file's
      licence and copyright as REUSE reads them from the archive; every component of
      others it carries, needs or recommends, with its version, licence,
      supplier and download location, related to the file it is linked
      into (STATIC_LINK) or to the download (CONTAINS, DEPENDS_ON,
      OPTIONAL_DEPENDENCY_OF); and the source archive it was built from.
      KIND is deb, windows, installer, web or source; EPOCH (the build's
      SOURCE_DATE_EPOCH) dates the document, so that every build of a
      download writes the same bytes.

A component with no licence, or whose Debian package is not installed (so
that its version is unknown), is an error, and so is a link in a package or
the source archive.
"""

import argparse
import datetime
import hashlib
import io
import json
import re
import subprocess
import sys
import tarfile
import tempfile
import tomllib
import zipfile
from pathlib import Path, PureWindowsPath

PROJECT_LICENSE = "GPL-3.0-or-later"
# Each component is built from a Debian package of the release the
# downloads are built on: Debian is its supplier, the package's page the
# place to download it from.
DEBIAN = "Organization: Debian"
DEBIAN_RELEASE = dict(re.findall(r"^(\w+)=(.*)$", Path("/etc/os-release").read_text(), re.M))["VERSION_CODENAME"]


class ComponentError(Exception):
    """A component or a file the document cannot describe truthfully."""


def debian_field(package, field):
    """A field of an installed Debian package, as dpkg writes it."""
    query = subprocess.run(["dpkg-query", "-W", f"-f=${{{field}}}", package], capture_output=True, text=True)
    if query.returncode != 0 or not query.stdout:
        raise ComponentError(f"the Debian package {package} is not installed, so its version is unknown")
    return query.stdout


def upstream_version(version):
    """12.2.0-14+deb12u1 -> 12.2.0, 3.1.6~dfsg-5 -> 3.1.6, 1:2.0-1 -> 2.0."""
    version = version.split(":", 1)[-1].rsplit("-", 1)[0]
    return re.split(r"[~+](?:dfsg|ds)", version)[0]


def components_of(data, kind):
    """Each component linked into a download of this kind, as (component,
    the Debian package it comes from, the upstream version of that)."""
    kinds = {"installer": ["windows", "installer"]}.get(kind, [kind])
    found = []
    for component in data["components"]:
        for key in kinds:
            package = component.get(key)
            if isinstance(package, str):
                found.append((component, package, upstream_version(debian_field(package, "Version"))))
    return found


def notices(data_path, template_path, output_path):
    data = tomllib.load(open(data_path, "rb"))
    used = {}
    for component, _, version in components_of(data, "windows"):
        used.setdefault(component["notice"], []).append(f"{component['name']} {version}, under {component['license']}")
    sections = []
    for number, (key, parts) in enumerate(used.items(), start=1):
        notice = data["notices"][key]
        sections.append(f"\n\n{number}. {notice['title']}\n\n" + "\n".join(parts) + "\n\n" + notice["text"].rstrip("\n"))
    text = open(template_path, encoding="utf-8").read().replace("@KESTROVA_NOTICES@\n", "".join(sections) + "\n")
    with open(output_path, "w", encoding="utf-8", newline="\r\n") as out:
        out.write(text)


def files_of(kind, artifact):
    """The files a download holds, as {name: content}: a package's as
    installed ("./usr/bin/kestrova"), an archive's members below its top
    folder, and what the installer puts into the folder it installs to, its
    uninstaller too, which 7-Zip reads from it byte for byte as the
    installer writes it (the plug-ins it runs from a temporary folder it
    removes again)."""
    files = {}
    if kind in ("deb", "source"):
        if kind == "deb":
            tree = subprocess.run(["dpkg-deb", "--fsys-tarfile", artifact], check=True, capture_output=True).stdout
            archive = tarfile.open(fileobj=io.BytesIO(tree))
        else:
            archive = tarfile.open(artifact)
        with archive:
            for member in archive.getmembers():
                if member.isdir():
                    continue
                name = "./" + (member.name.removeprefix("./") if kind == "deb" else member.name.split("/", 1)[1])
                # SPDX 2.3 has no file that is a link; listed with what it
                # links to, it would carry another file's checksums.
                if member.issym() or member.islnk():
                    raise ComponentError(f"{name} is a link to {member.linkname}, which SPDX 2.3 cannot list")
                if member.isfile():
                    files[name] = archive.extractfile(member).read()
    elif kind == "installer":
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["7z", "x", f"-o{folder}", artifact], check=True, capture_output=True)
            for path in sorted(Path(folder).rglob("*")):
                name = path.relative_to(folder).as_posix()
                if path.is_file() and not name.startswith("$PLUGINSDIR/"):
                    files["./" + name] = path.read_bytes()
    else:
        with zipfile.ZipFile(artifact) as archive:
            for member in archive.infolist():
                if not member.is_dir():
                    files["./" + member.filename.split("/", 1)[-1]] = archive.read(member)
    return dict(sorted(files.items()))


def shortcuts_of(script):
    r"""The Start menu shortcuts an NSIS installer makes, as the script it
    was compiled from makes them, each as (its path below the Start menu's
    programs folder, the installed file it starts), in the folder the
    installer offers, named as the installer is:
      Name "Kestrova" ... CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Kestrova.lnk" "$INSTDIR\.\kestrova.exe"
      -> ("Kestrova/Kestrova.lnk", "./kestrova.exe")"""
    text = Path(script).read_text(encoding="utf-8-sig")
    folder = re.search(r'^\s*Name "([^"]+)"', text, re.M).group(1)
    return [(f"{folder}/{link}", "./" + PureWindowsPath(target).as_posix())
            for link, target in re.findall(r'^\s*CreateShortCut "\$SMPROGRAMS\\\$STARTMENU_FOLDER\\([^"]+)" '
                                           r'"\$INSTDIR\\([^"]+)"', text, re.M)]


def reuse_of(files):
    """Each file's licences and copyright lines as REUSE reads them (its
    own SPDX header, or a .license file beside it, or .reuse/dep5), from
    the files themselves rather than from a folder, where anything else may
    lie. The licence texts and dep5 itself are none of Kestrova's work: a
    note says what they are instead."""
    from debian.copyright import Copyright
    from reuse._util import extract_spdx_info

    dep5 = Copyright(io.StringIO(files["./.reuse/dep5"].decode("utf-8")))
    found = {}
    for name, content in files.items():
        if name == "./LICENSE" or name.startswith("./LICENSES/"):
            found[name] = ([], [], "the text of a licence")
            continue
        if name == "./.reuse/dep5":
            found[name] = ([], [], "the licences and copyright of the files that cannot say them themselves")
            continue
        source = files.get(name + ".license", content)
        info = extract_spdx_info(source.decode("utf-8", errors="replace"))
        licences = {str(expression) for expression in info.spdx_expressions}
        lines = set(info.copyright_lines)
        paragraph = dep5.find_files_paragraph(name.removeprefix("./"))
        if paragraph is not None:
            licences.add(paragraph.license.synopsis)
            lines.update(line.strip() for line in paragraph.copyright.splitlines())
        found[name] = (sorted(licences), sorted(lines), "")
    return found


def checksums(content):
    return hashlib.sha1(content).hexdigest(), hashlib.sha256(content).hexdigest()


def spdx_id(kind, name, taken):
    """SPDXRef-Package-libcplusplus for libc++: letters, digits, "." and
    "-", numbered where two names would give the same."""
    name = name.removeprefix("./").replace("+", "plus")
    base = f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.]+", "-", name).strip("-")
    candidate, number = base, 1
    while candidate in taken:
        number += 1
        candidate = f"{base}-{number}"
    taken.add(candidate)
    return candidate


def component_package(data, package_id, name, component, debian_package):
    """A component of others as the Debian package it comes from names it."""
    if not component.get("license"):
        raise ComponentError(f"{component.get('name', name)} names no licence in data/third_party.toml")
    debian_version = debian_field(debian_package, "Version")
    version = debian_version if name == debian_package else upstream_version(debian_version)
    package = {
        "SPDXID": package_id,
        "name": name,
        "versionInfo": version,
        "supplier": DEBIAN,
        "originator": component["originator"],
        "downloadLocation": f"https://packages.debian.org/{DEBIAN_RELEASE}/{debian_package}",
        "filesAnalyzed": False,
        "sourceInfo": f"built from the Debian package {debian_package} {debian_version}",
        "licenseConcluded": component["license"],
        "licenseDeclared": component["license"],
        "copyrightText": copyright_of(data, component),
        "externalRefs": [{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                          "referenceLocator": f"pkg:deb/debian/{debian_package}@"
                                              + debian_version.replace("+", "%2B")}],
    }
    homepage = subprocess.run(["dpkg-query", "-W", "-f=${Homepage}", debian_package],
                              capture_output=True, text=True).stdout
    if homepage:
        package["homepage"] = homepage
    return package


def copyright_of(data, component):
    """The copyright lines of a component's notice, or NOASSERTION."""
    if "notice" not in component:
        return "NOASSERTION"
    text = data["notices"][component["notice"]]["text"]
    return "\n".join(line for line in text.splitlines() if line.startswith("Copyright"))


def package_names(field):
    """The package names of a Depends or Recommends field, alternatives each."""
    return sorted({re.match(r"\s*([^\s(|]+)", part).group(1) for part in re.split(r"[,|]", field) if part.strip()})


def document(args):
    data = tomllib.load(open(args.data, "rb"))
    name = Path(args.artifact).name
    _, artifact_sha256 = checksums(Path(args.artifact).read_bytes())
    created = datetime.datetime.fromtimestamp(int(args.epoch), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    supplier = f"Organization: {args.authors}"
    taken = {"SPDXRef-DOCUMENT"}
    relationships = []
    download_id = spdx_id("Package", name, taken)

    # The download's own files.
    held = files_of(args.kind, args.artifact)
    reuse = reuse_of(held) if args.kind == "source" else {}
    files, file_ids, sha1s = [], {}, []
    for path, content in held.items():
        sha1, sha256 = checksums(content)
        sha1s.append(sha1)
        file_ids[path] = spdx_id("File", path, taken)
        entry = {"SPDXID": file_ids[path], "fileName": path,
                 "checksums": [{"algorithm": "SHA1", "checksumValue": sha1},
                               {"algorithm": "SHA256", "checksumValue": sha256}]}
        if path in reuse:
            licences, lines, note = reuse[path]
            entry["licenseConcluded"] = " AND ".join(f"({e})" if " " in e else e for e in licences) or "NOASSERTION"
            entry["licenseInfoInFiles"] = licences or ["NOASSERTION"]
            entry["copyrightText"] = "\n".join(lines) or "NOASSERTION"
            if note:
                entry["comment"] = note
        files.append(entry)
        relationships.append((download_id, "CONTAINS", file_ids[path]))
    own_licences = sorted({licence for licences, _, _ in reuse.values() for licence in licences}) or [PROJECT_LICENSE]

    # What the installer puts in place beside its files: the Start menu
    # shortcuts. Windows writes a shortcut's bytes as it installs, naming
    # the folder chosen, so there is no checksum to list it as a file with;
    # each is an annotation of the download.
    annotations = []
    if args.kind == "installer":
        for link, target in shortcuts_of(args.nsis_script):
            if target not in file_ids:
                raise ComponentError(f"the shortcut {link} starts {target}, which {name} does not install")
            folder = link.split("/")[0]
            annotations.append({
                "annotationDate": created, "annotationType": "OTHER", "annotator": "Tool: kestrova-sbom.py",
                "comment": f"Start menu shortcut {link} to {target}: made as the installer runs, in the Start menu of "
                           f"all users, in the folder chosen there ({folder} unless another is); its bytes are "
                           "Windows' own and name the folder installed to, so it has no checksum."})

    # The components of others, each one package.
    packages = []
    if args.kind == "deb":
        by_package = {package: component for component in data["components"]
                      for key in ("deb", "recommends") for package in component.get(key, [])}
        for field, relation in (("Depends", "DEPENDS_ON"), ("Recommends", "OPTIONAL_DEPENDENCY_OF")):
            value = subprocess.run(["dpkg-deb", "-f", args.artifact, field], check=True,
                                   capture_output=True, text=True).stdout
            for package in package_names(value):
                if package not in by_package:
                    raise ComponentError(f"{name}'s {field} names {package}, which {args.data} does not")
                package_id = spdx_id("Package", package, taken)
                packages.append(component_package(data, package_id, package, by_package[package], package))
                pair = (download_id, package_id) if relation == "DEPENDS_ON" else (package_id, download_id)
                relationships.append((pair[0], relation, pair[1]))
    else:
        for component, debian_package, _ in components_of(data, args.kind):
            package_id = spdx_id("Package", component["name"], taken)
            packages.append(component_package(data, package_id, component["name"], component, debian_package))
            into = component.get("into")
            if into:
                linked = [file_ids[path] for path in file_ids if path.endswith("/" + into)]
                if len(linked) != 1:
                    raise ComponentError(f"{component['name']} is linked into {into}, which {name} does not hold once")
                relationships.append((linked[0], component.get("relationship", "STATIC_LINK"), package_id))
            else:
                relationships.append((download_id, "CONTAINS", package_id))

    linked_in = [] if args.kind == "deb" else [p["licenseConcluded"] for p in packages]
    concluded = " AND ".join(dict.fromkeys(f"({e})" if " " in e else e for e in own_licences + linked_in))
    purpose = {"deb": "INSTALL", "installer": "INSTALL", "source": "SOURCE"}.get(args.kind, "ARCHIVE")
    download = {
        "SPDXID": download_id,
        "name": name,
        "packageFileName": name,
        "versionInfo": args.version,
        "supplier": supplier,
        "originator": supplier,
        "downloadLocation": "NOASSERTION",
        "homepage": args.homepage,
        "filesAnalyzed": True,
        "packageVerificationCode": {
            "packageVerificationCodeValue": hashlib.sha1("".join(sorted(sha1s)).encode()).hexdigest()},
        "checksums": [{"algorithm": "SHA256", "checksumValue": artifact_sha256}],
        "licenseConcluded": concluded,
        "licenseDeclared": PROJECT_LICENSE,
        "licenseInfoFromFiles": own_licences if reuse else ["NOASSERTION"],
        "copyrightText": args.copyright,
        "primaryPackagePurpose": purpose,
    }
    if annotations:
        download["annotations"] = annotations
    # What every other download was built from.
    if args.kind != "source":
        source_name = Path(args.source_archive).name
        source_id = spdx_id("Package", source_name, taken)
        packages.insert(0, {
            "SPDXID": source_id,
            "name": source_name,
            "packageFileName": source_name,
            "versionInfo": args.version,
            "supplier": supplier,
            "downloadLocation": "NOASSERTION",
            "homepage": args.homepage,
            "filesAnalyzed": False,
            "checksums": [{"algorithm": "SHA256",
                           "checksumValue": checksums(Path(args.source_archive).read_bytes())[1]}],
            "licenseConcluded": "NOASSERTION",
            "licenseDeclared": PROJECT_LICENSE,
            "copyrightText": args.copyright,
            "primaryPackagePurpose": "SOURCE",
        })
        relationships.insert(0, (download_id, "GENERATED_FROM", source_id))
    relationships.insert(0, ("SPDXRef-DOCUMENT", "DESCRIBES", download_id))
    spdx = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": f"{args.homepage}spdx/{name}-{artifact_sha256}",
        "creationInfo": {"created": created, "creators": ["Tool: kestrova-sbom.py", supplier]},
        "documentDescribes": [download_id],
        "packages": [download] + packages,
        "files": files,
        "relationships": [{"spdxElementId": a, "relationshipType": t, "relatedSpdxElement": b}
                          for a, t, b in relationships],
    }
    with open(args.output, "w", encoding="utf-8") as out:
        json.dump(spdx, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    if sys.argv[1:2] == ["notices"]:
        return notices(*sys.argv[2:])
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("command", choices=["document"])
    for argument in ("data", "kind", "artifact", "source_archive", "epoch", "output"):
        parser.add_argument(argument)
    for option in ("version", "authors", "copyright", "homepage"):
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("--nsis-script")
    args = parser.parse_args()
    if args.kind == "installer" and not args.nsis_script:
        parser.error("an installer's document needs the NSIS script it was compiled from (--nsis-script)")
    try:
        document(args)
    except ComponentError as error:
        sys.exit(f"sbom.py: {Path(args.output).name}: {error}")


if __name__ == "__main__":
    main()
