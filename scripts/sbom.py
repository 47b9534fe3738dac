# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a download of Kestrova holds, from data/third_party.toml and the
REUSE data of the sources:

  sbom.py notices DATA TEMPLATE OUTPUT
      the notices that come with the Windows program (THIRD-PARTY.txt):
      TEMPLATE with @KESTROVA_NOTICES@ replaced by the notices of the
      components linked into kestrova.exe, with Windows' line ends.

  sbom.py document DATA SOURCE REUSE_SPDX KIND ARTIFACT VERSION EPOCH OUTPUT
      the SPDX 2.3 document of one download (JSON): the download itself
      with its SHA-256; Kestrova's own files in SOURCE, each with its
      licence, as REUSE_SPDX (the output of "reuse spdx") lists them; and every
      component of others it carries or needs, with its version and
      licence. KIND is deb, windows, installer, web or source; EPOCH (the
      build's SOURCE_DATE_EPOCH) dates the document, so that every build
      of a download writes the same bytes.
"""

import datetime
import hashlib
import json
import re
import subprocess
import sys
import tomllib

PROJECT_LICENSE = "GPL-3.0-or-later"
SUPPLIER = "Organization: The Kestrova developers"
NAMESPACE = "https://kestrova.org/spdx/"


def debian_version(package):
    """The installed version of a Debian package, as dpkg writes it."""
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          check=True, capture_output=True, text=True).stdout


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
                found.append((component, package, upstream_version(debian_version(package))))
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


def reuse_files(reuse_path):
    """Kestrova's own files from "reuse spdx" (SPDX 2.1 tag-value): path,
    licences found in the file or in .reuse/dep5, copyright."""
    files = []
    for block in open(reuse_path, encoding="utf-8").read().split("\n\n"):
        fields = re.findall(r"^(\w+): (.*?)(?=\n\w+: |\Z)", block, re.M | re.S)
        entry = {}
        for key, value in fields:
            entry.setdefault(key, []).append(value.strip())
        if "FileName" in entry:
            files.append(entry)
    return sorted(files, key=lambda entry: entry["FileName"][0])


def checksums(path):
    sha1, sha256 = hashlib.sha1(), hashlib.sha256()
    with open(path, "rb") as stream:
        for chunk in iter(lambda: stream.read(1 << 16), b""):
            sha1.update(chunk)
            sha256.update(chunk)
    return sha1.hexdigest(), sha256.hexdigest()


def spdx_id(kind, name):
    """SPDXRef-Package-libcplusplus for libc++: letters, digits, "." and "-"."""
    return f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.]+", "-", name.replace("+", "plus")).strip("-")


def document(data_path, source, reuse_path, kind, artifact, version, epoch, output_path):
    data = tomllib.load(open(data_path, "rb"))
    name = artifact.rsplit("/", 1)[-1]
    _, artifact_sha256 = checksums(artifact)
    created = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")

    # Kestrova's own files, as the sources they are built from.
    files, file_ids, own_licenses, file_sha1s = [], [], set(), []
    for entry in reuse_files(reuse_path):
        path = entry["FileName"][0]
        licenses = sorted(set(entry.get("LicenseInfoInFile", [])))
        own_licenses.update(licenses)
        sha1 = entry["FileChecksum"][0].split(": ", 1)[1]
        file_sha1s.append(sha1)
        sha256 = checksums(f"{source}/{path}")[1]
        file_id = spdx_id("File", path)
        file_ids.append(file_id)
        files.append({
            "SPDXID": file_id,
            "fileName": path,
            "checksums": [{"algorithm": "SHA1", "checksumValue": sha1},
                          {"algorithm": "SHA256", "checksumValue": sha256}],
            "licenseConcluded": " AND ".join(licenses) or "NOASSERTION",
            "licenseInfoInFiles": licenses or ["NOASSERTION"],
            "copyrightText": "\n".join(c.removeprefix("<text>").removesuffix("</text>")
                                       for c in entry.get("FileCopyrightText", [])) or "NOASSERTION",
        })
    own_license = " AND ".join(sorted(own_licenses))
    verification = hashlib.sha1("".join(sorted(file_sha1s)).encode()).hexdigest()
    kestrova = {
        "SPDXID": "SPDXRef-Package-Kestrova",
        "name": "Kestrova",
        "versionInfo": version,
        "supplier": SUPPLIER,
        "downloadLocation": "NOASSERTION",
        "filesAnalyzed": True,
        "packageVerificationCode": {"packageVerificationCodeValue": verification},
        "licenseConcluded": own_license,
        "licenseDeclared": PROJECT_LICENSE,
        "licenseInfoFromFiles": sorted(own_licenses),
        "copyrightText": "2026 The Kestrova developers",
        "primaryPackagePurpose": "SOURCE",
        "hasFiles": file_ids,
    }

    # The components of others, each one package.
    packages, relationships = [], []
    download_id = spdx_id("Package", name)
    if kind == "deb":
        depends = subprocess.run(["dpkg-deb", "-f", artifact, "Depends"], check=True,
                                 capture_output=True, text=True).stdout
        needed = sorted({re.match(r"\s*([^\s(|]+)", part).group(1) for part in re.split(r"[,|]", depends) if part.strip()})
        by_package = {package: component for component in data["components"] for package in component.get("deb", [])}
        unknown = [package for package in needed if package not in by_package]
        if unknown:
            sys.exit(f"sbom.py: {name} depends on {', '.join(unknown)}, which {data_path} does not name")
        for package in needed:
            component = by_package[package]
            package_version = debian_version(package)
            package_id = spdx_id("Package", package)
            packages.append(component_package(data, package_id, package, package_version, component,
                                              f"{component['name']}, the Debian package {package}", package))
            relationships.append((download_id, "DEPENDS_ON", package_id))
    else:
        for component, debian_package, component_version in components_of(data, kind):
            package_id = spdx_id("Package", component["name"])
            packages.append(component_package(data, package_id, component["name"], component_version, component,
                                              f"built from the Debian package {debian_package} "
                                              f"{debian_version(debian_package)}", debian_package))
            relationships.append((download_id, "CONTAINS", package_id))

    linked_in = [] if kind == "deb" else [p["licenseConcluded"] for p in packages]
    concluded = " AND ".join(dict.fromkeys([own_license] + [f"({e})" if " " in e else e for e in linked_in]))
    purpose = {"deb": "INSTALL", "installer": "INSTALL", "source": "SOURCE"}.get(kind, "ARCHIVE")
    download = {
        "SPDXID": download_id,
        "name": name,
        "packageFileName": name,
        "versionInfo": version,
        "supplier": SUPPLIER,
        "downloadLocation": "NOASSERTION",
        "filesAnalyzed": False,
        "checksums": [{"algorithm": "SHA256", "checksumValue": artifact_sha256}],
        "licenseConcluded": concluded,
        "licenseDeclared": PROJECT_LICENSE,
        "copyrightText": "2026 The Kestrova developers",
        "primaryPackagePurpose": purpose,
    }
    relationships.insert(0, ("SPDXRef-DOCUMENT", "DESCRIBES", download_id))
    relationships.insert(1, (download_id, "CONTAINS" if kind == "source" else "GENERATED_FROM",
                             "SPDXRef-Package-Kestrova"))
    spdx = {
        "spdxVersion": "SPDX-2.3",
        "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": name,
        "documentNamespace": f"{NAMESPACE}{name}-{artifact_sha256}",
        "creationInfo": {"created": created, "creators": ["Tool: kestrova-sbom.py", SUPPLIER]},
        "documentDescribes": [download_id],
        "packages": [download, kestrova] + packages,
        "files": files,
        "relationships": [{"spdxElementId": a, "relationshipType": t, "relatedSpdxElement": b}
                          for a, t, b in relationships],
    }
    with open(output_path, "w", encoding="utf-8") as out:
        json.dump(spdx, out, indent=1, ensure_ascii=False)
        out.write("\n")


def component_package(data, package_id, name, version, component, source_info, debian_package):
    return {
        "SPDXID": package_id,
        "name": name,
        "versionInfo": version,
        "downloadLocation": "NOASSERTION",
        "filesAnalyzed": False,
        "sourceInfo": source_info,
        "licenseConcluded": component["license"],
        "licenseDeclared": component["license"],
        "copyrightText": copyright_of(data, component),
        "externalRefs": [{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                          "referenceLocator": f"pkg:deb/debian/{debian_package}@"
                                              + debian_version(debian_package).replace("+", "%2B")}],
    }


def copyright_of(data, component):
    """The copyright lines of a component's notice, or NOASSERTION."""
    if "notice" not in component:
        return "NOASSERTION"
    text = data["notices"][component["notice"]]["text"]
    return "\n".join(line for line in text.splitlines() if line.startswith("Copyright"))


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    if command == "notices":
        notices(*arguments)
    elif command == "document":
        document(*arguments)
    else:
        sys.exit(__doc__)
