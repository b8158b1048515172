#!/usr/bin/env python3
"""Makes the page's files from the game's data: the art pack converted to
WebP pictures and Ogg Vorbis sounds, and everything split into packs, one per
screen in the order the screens come (assets/scenes/build.json), each holding
the files its screen names that no earlier screen did. The first pack also
holds the scenes, the settings and the fonts; files no scene names (parts the
studio builds by name) go with the studio. Each theme's own art (dresses,
their icons, backgrounds) has a pack of its own, in a group named for the
theme: a screen needs the packs before it that are in no group or in the
chosen theme's. Writes OUT/packs/*.pack and
OUT/packs.json, the index the page's loader reads, and with --code the
whole page: the game's html, js and wasm, the icons, the web app manifest
and the service worker, all named for one build (a hash of their bytes).

  make_page_files.py --assets DIR --art DIR --font FILE... --cache DIR --out DIR
                     [--code DIR --web DIR]
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# Lossy pictures at quality 90 with the alpha channel kept exact: side by
# side with the PNG the difference does not show; a third of the bytes.
CWEBP = ["cwebp", "-quiet", "-q", "90", "-alpha_q", "100", "-exact", "-m", "4", "-mt"]
OGGENC = ["oggenc", "--quiet", "-q", "4"]
CONVERSIONS = {".png": (".webp", lambda src, dst: CWEBP + [src, "-o", dst]),
               ".wav": (".ogg", lambda src, dst: OGGENC + [src, "-o", dst])}
# The fonts carry only the letters the game can show: Latin with its
# punctuation and signs, and every letter the game's data holds. The whole
# fonts (scripts the game never writes) were half the first download.
FONT_LETTERS = "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2605-2606,U+FFFD"
STUDIO = "DressUpScene"
SKIPPED_FOLDERS = {"ContactSheet"}  # review sheets of the art, not the game's


def art_files(art):
    """Resource path (no extension) -> source file, for every picture and sound."""
    found = {}
    for folder, dirs, files in os.walk(art):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not os.path.islink(os.path.join(folder, d)))
        for name in sorted(files):
            stem, ext = os.path.splitext(name)
            if ext in CONVERSIONS:
                rel = os.path.relpath(os.path.join(folder, stem), art).replace(os.sep, "/")
                found[rel] = os.path.join(folder, name)
    return found


def convert(resources, cache, jobs):
    """Converts each source into the cache once (again when the source is newer)."""
    def one(item):
        rel, src = item
        ext, command = CONVERSIONS[os.path.splitext(src)[1]]
        dst = os.path.join(cache, rel + ext)
        if not os.path.exists(dst) or os.path.getmtime(dst) < os.path.getmtime(src):
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            tmp = dst + ".part"
            subprocess.run(command(src, tmp), check=True)
            os.replace(tmp, dst)
        return rel, dst
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(one, sorted(resources.items())))


def letters_in(assets):
    """Every letter outside plain ASCII in the game's data files."""
    found = set()
    for folder, dirs, files in os.walk(assets):
        for name in files:
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                found.update(ch for ch in f.read() if ord(ch) > 0x7E)
    return found


def subset_fonts(fonts, assets, cache):
    """Each font cut to the letters the game can show, into the cache."""
    wanted = FONT_LETTERS + "".join(",U+%04X" % ord(ch) for ch in sorted(letters_in(assets)))
    out = []
    os.makedirs(os.path.join(cache, "fonts"), exist_ok=True)
    for font in fonts:
        dst = os.path.join(cache, "fonts", os.path.basename(font))
        subprocess.run(["pyftsubset", font, "--unicodes=" + wanted, "--output-file=" + dst + ".part"], check=True,
                       stderr=subprocess.DEVNULL)
        os.replace(dst + ".part", dst)
        out.append(dst)
    return out


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_in(v)


def substituted(value, given):
    """The value with each ${k} the given vars name written out (as the scene
    loader does); ${n} and vars not given stay, matched as patterns later."""
    if isinstance(value, str):
        for k, v in given.items():
            if k != "n" and isinstance(v, (str, int, float)) and not isinstance(v, bool):
                value = value.replace("${%s}" % k, str(v))
        return value
    if isinstance(value, list):
        return [substituted(v, given) for v in value]
    if isinstance(value, dict):
        return {k: substituted(v, given) for k, v in value.items()}
    return value


def given_vars(defaults, own):
    merged = dict(defaults) if isinstance(defaults, dict) else {}
    if isinstance(own, dict):
        merged.update(own)
    return merged


def with_parts(doc, assets, seen=()):
    """The texts of a scene and of the shared parts it uses (assets/parts/),
    and of the parts those use; a part is read once. A template's copies and
    a part's uses are read again with the vars each is given ("vars",
    "itemVars", "with", over the template's "defaults" and the part's
    "params"), so a file named through one ("ThemeButtons/${theme}Theme") is
    known to the screen."""
    yield from strings_in(doc)
    templates = doc.get("templates") if isinstance(doc, dict) else None
    templates = templates if isinstance(templates, dict) else {}
    stack = [doc]
    while stack:
        v = stack.pop()
        if isinstance(v, dict):
            use = v.get("use")
            if isinstance(use, str) and isinstance(templates.get(use), dict):
                tmpl = templates[use]
                base = given_vars(tmpl.get("defaults"), v.get("vars"))
                yield from strings_in(substituted(tmpl, base))
                items = v.get("itemVars")
                for own in (items.values() if isinstance(items, dict) else items if isinstance(items, list) else []):
                    yield from strings_in(substituted(tmpl, given_vars(base, own)))
            name = v.get("part")
            if isinstance(name, str) and re.fullmatch(r"[A-Za-z0-9_]+", name) and name not in seen:
                part = read_json(os.path.join(assets, "parts", name + ".json"))
                if isinstance(part, dict) and isinstance(v.get("with"), dict):
                    yield from strings_in(substituted(part, given_vars(part.get("params"), v["with"])))
                yield from with_parts(part, assets, seen + (name,))
            stack.extend(v.values())
        elif isinstance(v, list):
            stack.extend(v)


def plain_name(rel):
    """A resource's name without the mark of a finer drawing ("Lip_1@3x" -> "Lip_1")."""
    return re.sub(r"@[0-9]x$", "", rel)


def named_by(doc, resources):
    """The resource paths a scene names, literally or as a ${n} pattern."""
    by_name = {}
    for r in resources:
        by_name.setdefault(plain_name(r), []).append(r)
    names = set()
    for text in doc:
        if text in by_name:
            names.update(by_name[text])
        elif "${" in text:
            pattern = re.compile(re.sub(r"\\\$\\\{[^}]*\\\}", "[0-9]+", re.escape(text)) + "$")
            names.update(r for r in resources if pattern.match(plain_name(r)))
    return names


def literally_named(doc, resources):
    """The resource paths a scene names in full (no pattern)."""
    texts = set(doc)
    return {r for r in resources if plain_name(r) in texts}


def theme_folders(wardrobe):
    """Theme name -> the folders of its own art: its dresses, their strip
    icons and its backgrounds (assets/config/wardrobe.json)."""
    folders = {}
    for theme in wardrobe.get("themes", []):
        own = [theme["folder"], "Icons/" + theme["folder"]]
        if isinstance(theme.get("backgrounds"), dict) and theme["backgrounds"].get("folder"):
            own.append(theme["backgrounds"]["folder"])
        folders[theme["name"]] = own
    return folders


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--art", required=True)
    ap.add_argument("--font", action="append", default=[])
    ap.add_argument("--cache", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--code", help="the emscripten build's folder (styleduel.html, .js, .wasm)")
    ap.add_argument("--web", help="the page's templates (web/)")
    a = ap.parse_args()

    sources = art_files(a.art)
    converted = convert(sources, a.cache, a.jobs)
    scenes = read_json(os.path.join(a.assets, "scenes", "build.json"))["scenes"]

    # Page path -> file on disk, per screen; the scenes and settings go first.
    data_files = []
    for folder, dirs, files in os.walk(a.assets):
        dirs.sort()
        for name in sorted(files):
            full = os.path.join(folder, name)
            data_files.append(("/data/assets/" + os.path.relpath(full, a.assets).replace(os.sep, "/"), full))
    data_files += [("/fonts/" + os.path.basename(f), f) for f in subset_fonts(a.font, a.assets, a.cache)]

    def page_path(rel):
        return "/data/art/" + rel + os.path.splitext(converted[rel])[1]

    def scene_texts(scene):
        return with_parts(read_json(os.path.join(a.assets, "scenes", scene + ".json")), a.assets)

    # A theme's own art (not named in full by any scene) comes in a pack of
    # its own after the studio's common files, so the studio for the chosen
    # theme opens once that theme's pack is in (web/pack_loader.js).
    literal = set().union(*(literally_named(scene_texts(s), converted) for s in scenes))
    themes = theme_folders(read_json(os.path.join(a.assets, "config", "wardrobe.json")))
    theme_of = {}
    for theme, folders in themes.items():
        for r in converted:
            if r not in literal and any(r.startswith(f) for f in folders):
                theme_of[r] = theme

    assigned = set()
    packs = []
    for i, scene in enumerate(scenes):
        names = named_by(scene_texts(scene), converted) - assigned
        if scene == STUDIO:
            names |= set(converted) - assigned - set().union(*(named_by(scene_texts(s), converted)
                                                              for s in scenes[i + 1:]))
        assigned |= names
        common = sorted(r for r in names if r not in theme_of)
        packs.append({"name": scene, "scenes": [scene], "files": (data_files if i == 0 else []) +
                      [(page_path(r), converted[r]) for r in common]})
        for theme in themes:
            own = sorted(r for r in names if theme_of.get(r) == theme)
            if own:
                packs.append({"name": scene + "-" + theme, "scenes": [], "group": theme,
                              "files": [(page_path(r), converted[r]) for r in own]})
    leftover = sorted(set(converted) - assigned)
    packs[-1]["files"] += [(page_path(r), converted[r]) for r in leftover]

    out_packs = os.path.join(a.out, "packs")
    shutil.rmtree(out_packs, ignore_errors=True)
    os.makedirs(out_packs)
    index = {"packs": []}
    for i, pack in enumerate(packs):
        entries, offset = [], 0
        url = "packs/%02d-%s.pack" % (i, pack["name"])
        if pack["files"]:  # a screen with nothing new has no file
            with open(os.path.join(a.out, url), "wb") as blob:
                for path, file in pack["files"]:
                    with open(file, "rb") as f:
                        data = f.read()
                    blob.write(data)
                    entries.append([path, offset, len(data)])
                    offset += len(data)
        index["packs"].append({"name": pack["name"], "scenes": pack["scenes"], "url": url, "bytes": offset,
                               "files": entries, **({"group": pack["group"]} if "group" in pack else {})})
        print("pack %-16s %5d files %9d bytes" % (pack["name"], len(entries), offset))
    with open(os.path.join(a.out, "packs.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))
    if a.code:
        assemble(a, index)
    return 0


def assemble(a, index):
    """The page around the packs; every file but the html and the worker is
    fetched with the build in its address, so no cache can mix two builds."""
    for name in ("styleduel.js", "styleduel.wasm"):
        shutil.copyfile(os.path.join(a.code, name), os.path.join(a.out, name))
    icons_out = os.path.join(a.out, "icons")
    shutil.rmtree(icons_out, ignore_errors=True)
    shutil.copytree(os.path.join(a.art, "AppIcon"), icons_out)
    icons = sorted(os.listdir(icons_out), key=lambda n: int(re.sub(r"\D", "", n) or 0))
    with open(os.path.join(a.web, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    manifest["icons"] = [{"src": "icons/" + n, "sizes": "%sx%s" % ((re.sub(r"\D", "", n),) * 2), "type": "image/png"}
                         for n in icons]
    with open(os.path.join(a.out, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2)

    versioned = ["styleduel.js", "styleduel.wasm", "packs.json"] + [p["url"] for p in index["packs"] if p["bytes"]]
    plain = ["styleduel.html", "manifest.webmanifest"] + ["icons/" + n for n in icons]
    digest = hashlib.sha256()
    for rel in versioned + plain[1:]:
        with open(os.path.join(a.out, rel), "rb") as f:
            digest.update(rel.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(os.path.join(a.code, "styleduel.html"), "rb") as f:
        digest.update(f.read())
    build = digest.hexdigest()[:16]

    with open(os.path.join(a.code, "styleduel.html"), encoding="utf-8") as f:
        html = f.read()
    html = html.replace("@STYLEDUEL_BUILD@", build).replace('src="styleduel.js"', 'src="styleduel.js?v=%s"' % build)
    with open(os.path.join(a.out, "styleduel.html"), "w", encoding="utf-8") as f:
        f.write(html)
    files = [r + "?v=" + build for r in versioned] + plain
    shell = ["styleduel.html", "styleduel.js?v=" + build, "manifest.webmanifest"] + ["icons/" + n for n in icons]
    with open(os.path.join(a.web, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = (worker.replace("@STYLEDUEL_BUILD@", build).replace("@STYLEDUEL_SHELL@", json.dumps(shell))
              .replace("@STYLEDUEL_FILES@", json.dumps(files)))
    with open(os.path.join(a.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print("page build %s" % build)


if __name__ == "__main__":
    sys.exit(main())
