#!/bin/sh
# Checks the rooms of the game against the includes: each folder under game/ may include
# only the rooms its line below names (and itself), so no area leans on another area and
# nothing below the scene kit reaches up into it; the engine includes nothing of the game.
# A folder missing from the table fails.
# Usage: rooms.sh SOURCE_DIR. Exit 0 passed, 1 failed.
set -u
src=${1:?usage: rooms.sh SOURCE_DIR}

# The room, then the rooms it may use besides itself.
allowed() {
  case $1 in
  shell) echo "engine" ;;
  hud) echo "engine shell" ;;
  effects) echo "engine shell" ;;
  scenery) echo "engine shell hud effects" ;;
  firstarea | bridge | mausoleum | temple | frontend | story | aids) echo "engine shell hud effects scenery" ;;
  *) return 1 ;;
  esac
}

status=0
for dir in "$src"/game/*/; do
  room=$(basename "$dir")
  [ "$room" = data ] && continue
  if ! uses=$(allowed "$room"); then
    echo "FAIL: game/$room is in no line of the rooms table"
    status=1
    continue
  fi
  # Every quoted include of another game folder or of the engine, as file:line:room.
  found=$(grep -rnoE '^#include "(game/[a-z_]+|engine)/' "$dir" --include='*.h' --include='*.cpp' |
    sed -E 's#^([^:]*):([0-9]+):\#include "(game/)?([a-z_]+)/#\1:\2:\4#')
  for hit in $found; do
    used=${hit##*:}
    [ "$used" = "$room" ] && continue
    case " $uses " in *" $used "*) continue ;; esac
    echo "FAIL: ${hit%:*} includes from $used, which game/$room may not use"
    status=1
  done
done
# The engine knows nothing of the game.
for hit in $(grep -rnE '^#include "game/' "$src/engine" --include='*.h' --include='*.cpp' | cut -d: -f1,2); do
  echo "FAIL: $hit includes from the game"
  status=1
done
[ $status -eq 0 ] && echo "every room uses only the rooms it may"
exit $status
