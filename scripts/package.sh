#!/usr/bin/env bash
# Builds the Debian package from the build folder (BUILD, default build) and checks it: the
# desktop entry and the AppStream metainfo validate, the files sit where the game looks for them,
# and the installed size stays within 10 MB. Prints the package's path and sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
LIMIT_KB=$((10 * 1024))
cmake --build "$BUILD" --target tiltblade -j6 >/dev/null
desktop-file-validate desktop/org.tiltblade.Tiltblade.desktop
appstreamcli validate --no-net --explain "$BUILD/org.tiltblade.Tiltblade.metainfo.xml" >/dev/null
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls -t "$BUILD"/tiltblade_*.deb | head -n1)
failed=0
CONTENTS=$(dpkg-deb -c "$DEB" | awk '{print $6}')
for path in ./usr/bin/tiltblade ./usr/share/tiltblade/data/scenes/Home.json \
  ./usr/share/applications/org.tiltblade.Tiltblade.desktop ./usr/share/metainfo/org.tiltblade.Tiltblade.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.tiltblade.Tiltblade.svg \
  ./usr/share/icons/hicolor/48x48/apps/org.tiltblade.Tiltblade.png ./usr/share/doc/tiltblade/copyright; do
  if ! grep -qxF "$path" <<<"$CONTENTS"; then
    echo "package: $path is missing from $DEB" >&2
    failed=1
  fi
done
if ! grep -q libsdl2 <<<"$(dpkg-deb -f "$DEB" Depends)"; then
  echo "package: the dependencies were not found from the shared libraries" >&2
  failed=1
fi
INSTALLED_KB=$(dpkg-deb -f "$DEB" Installed-Size)
if [ "$INSTALLED_KB" -gt "$LIMIT_KB" ]; then
  echo "package: installs $INSTALLED_KB KiB, more than $LIMIT_KB KiB" >&2
  failed=1
fi
echo "package: $DEB, $(($(stat -c %s "$DEB") / 1024)) KiB to download, $INSTALLED_KB KiB installed"
exit "$failed"
