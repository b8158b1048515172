#!/usr/bin/env bash
# Installs the build into a temporary prefix the way a desktop install lays it
# out, validates the menu entry and the AppStream file, and plays a first
# launch with the installed binary from an unrelated working directory.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
id=com.velmorastudio.styleduel
for f in bin/styleduel share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/styleduel/assets/scenes/build.json share/icons/hicolor/128x128/apps/$id.png; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
# Phone software centres offer the game to touch screens of a phone's size
# from these entries.
metainfo=$(tr -d ' \n' < "$prefix/share/metainfo/$id.metainfo.xml")
for entry in '<supports>[^/]*<control>touch</control>' '<recommends><display_lengthcompare="ge">360</display_length>'; do
  grep -qE "$entry" <<<"$metainfo" || { echo "metainfo lacks the phone entry $entry"; exit 1; }
done

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_HOME=$work/home "$prefix/bin/styleduel" --headless --seed 3 --prefs "$work/prefs.db" \
  --script "$source_dir/tests/install/first_launch.script"
echo "installed game played its first launch"
