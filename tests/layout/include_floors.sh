#!/usr/bin/env bash
# The floors include one way: shell/ -> rooms -> core/ -> platform/. Lists
# every include that runs the wrong way and fails if there is any.
#   include_floors.sh SOURCE_DIR
set -u
cd "$1" || exit 2
status=0
bad() { echo "$1: includes $2 ($3)"; status=1; }

while IFS=: read -r file _ line; do
  inc=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$line")
  [ -n "$inc" ] || continue
  case $file in
    platform/*)
      case $inc in platform/*) ;; *) bad "$file" "$inc" "the platform knows nothing of the game" ;; esac ;;
    core/*)
      case $inc in
        platform/* | core/* | audio/sound_effects.h) ;;
        *) bad "$file" "$inc" "the floor reaches up only through core/upcalls.h" ;;
      esac ;;
    characters/* | stages/* | medley/* | audio/*)
      case $inc in shell/*) bad "$file" "$inc" "rooms never include the shell" ;; esac
      ;;
  esac
done < <(grep -rn --include='*.cpp' --include='*.h' '#[[:space:]]*include[[:space:]]*"' platform core characters stages medley audio)

# SDL only inside the platform.
while IFS= read -r file; do bad "$file" "SDL" "only platform/ uses SDL"; done < <(
  grep -rlE --include='*.cpp' --include='*.h' '#[[:space:]]*include[[:space:]]*[<"]SDL' core characters stages medley audio shell)
exit $status
