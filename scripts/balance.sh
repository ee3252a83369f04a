#!/usr/bin/env bash
# Usage: scripts/balance.sh [weapons|opening|idler|campaign|frugal|car_figures|endless]...
# Measures the game's balance with the scripted player (all of it by default), and exits 1 if a figure misses its
# target. PRESET (release), SEEDS ("1 2 3 4 5 6") and JOBS (the number of processors) may be set in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-release}
seeds=${SEEDS:-1 2 3 4 5 6}
player=build/$preset/bin/tarnwick-play
missed=0

# play COMMAND SEED...: the answers, in the order of the seeds. A bot that is held up fails, and still answers.
play() {
  local command=$1
  shift
  printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -I{} \
    sh -c "echo '$command' | $player --seed {} | jq -c '.seed = {}'" | jq -s 'sort_by(.seed)'
}

# judge ANSWERS REPORT TARGET: both are jq filters.
judge() {
  jq -r "$2" <<<"$1"
  jq -e "$3" <<<"$1" >/dev/null || { echo "MISSED"; missed=1; }
}

weapons() {
  echo "Damage a second for each cell; the better fight's is half to twice the median"
  local answer
  answer=$(echo trial | "$player" --no-boot | jq '.weapons | map(.best = ([.boss, .crowd] | max))
    | (map(.best) | sort | (.[(length - 1) / 2 | floor] + .[length / 2 | floor]) / 2) as $median
    | map(.ratio = .best / $median)')
  judge "$answer" '.[] | "  \(.name): boss \(.boss), crowd \(.crowd), \(.ratio * 100 | round) % of the median"' \
    'all(.ratio >= 0.5 and .ratio <= 2)'
}

opening() {
  echo "Chapter 1 is passed at the first try on at least 19 of 20 seeds"
  local wins='(map(select(.ok and .defeats == 0)) | length)'
  for habits in '' 'no-refreshes no-videos'; do
    judge "$(play "bot 1 $habits" {1..20})" \
      "\"  ${habits:-sensibly}: \\($wins) of 20; lowest health \\(map(.runs[0].health | min) | sort) %\"" "$wins >= 19"
  done
}

idler() {
  echo "A player who never upgrades is stopped by chapter 6"
  judge "$(play 'bot 6 no-upgrades' $seeds)" '.[] | "  seed \(.seed): \(.error // "passed chapter 6")"' \
    'all(.error // "" | test("still not passed"))'
}

# The days that a chapter takes are the nights between the victory before it and its own.
journey() {
  local chapters='map(.chapters = (.runs | group_by(.chapter) | map({defeats: map(select(.won | not)) | length,
    day: last.day, health: (last.health | min)})) | .waits = ([0, .chapters[].day] | [.[1:], .[:-1]] | transpose | map(.[0] - .[1])))'
  judge "$(play "$1" $seeds | jq "$chapters")" '.[] |
    "  seed \(.seed): \(.passed) chapters, \(.days) days, \(.defeats) defeats \(.error // "")",
    "    days by chapter    \(.waits)",
    "    defeats by chapter \(.chapters | map(.defeats))",
    "    lowest health, %   \(.chapters | map(.health))"' "$2"
}

campaign() {
  echo "A player who spends what they earn passes chapter 20 in 7 to 21 days, and no chapter takes more than 3"
  journey 'bot 20' 'all(.ok and .days >= 7 and .days <= 21 and (.waits | max) <= 3)'
}

frugal() {
  echo "A player who watches no video gets there too"
  journey 'bot 20 no-videos' 'all(.ok)'
}

# The campaign's points at which the cars and the endless mode are measured: chapters passed, upgrades of every
# piece and car, and the pieces that a player has about then, at the merge levels that they have.
points=(
  "early|4|5|110702 110002 110102 110202 110302 110402"
  "mid|10|15|110703 110003 110203 110303 110603 110803 111003 110403 110503"
  "late|19|30|110704 110004 110204 110304 110604 110804 111004 110904 110404 110504 111304"
)
cars="1001 1002 1003 1004 1005 1006"

# contest_one SCRIPT CAR SEED: the script (a printf format, %s for the car) played once, scored as the nodes
# passed and the share of the next that the car lived through.
contest_one() {
  printf "$1" "$2" | $player --no-guide --seed "$3" | tail -1 |
    jq -c --argjson car "$2" --argjson seed "$3" '{$car, $seed, passed,
      score: (.passed + (.nodes[-1] | if .won then 0 else .seconds / 25 end))}'
}

# contest SCRIPT: every car plays it on every seed, with the same pieces and upgrades. The games end in any order,
# so each car's are put back in the order of their seeds.
contest() {
  export -f contest_one
  export player
  for car in $cars; do for seed in $seeds; do echo "$car $seed"; done; done |
    xargs -P "${JOBS:-4}" -L1 bash -c 'contest_one "$0" "$1" "$2"' "$1" | jq -s 'group_by(.car) | map(sort_by(.seed))
      | map({car: .[0].car, score: (map(.score) | add / length * 100 | round / 100), passed: map(.passed)})'
}

car_figures() {
  echo "At equal upgrades and pieces no car is weaker than the first: nodes passed from the start of a chapter"
  local point name chapters upgrades pieces
  for point in "${points[@]}"; do
    IFS='|' read -r name chapters upgrades pieces <<<"$point"
    judge "$(contest "ready\nskip $chapters $upgrades\nfight chapter $((chapters + 1)) car %s $pieces\ncontest\n")" \
      "\"  $name, chapter $((chapters + 1)): \(map(\"\(.car) \(.score)\") | join(\", \"))\"" \
      '.[0].score as $first | all(.score >= $first - 0.05)'
  done
}

# A player who has just opened the endless mode passes its first waves, and a later car goes further, but the
# waves outgrow any car well before the last, which repeats until the car is wrecked.
endless_target() {
  case $1 in
    early) echo 'all(. >= 3)' ;;
    mid) echo 'all(. >= 6 and . <= 19)' ;;
    late) echo 'all(. >= 12 and . <= 29)' ;;
  esac
}

endless() {
  echo "The endless mode: the waves that the first car passes, without the skills of its levels"
  local point name chapters upgrades pieces
  for point in "${points[@]}"; do
    IFS='|' read -r name chapters upgrades pieces <<<"$point"
    judge "$(cars=1001 contest "ready\nskip $chapters $upgrades\nfight endless car %s $pieces\ncontest\n" | jq '.[0].passed')" \
      "\"  $name, after chapter $chapters: \(.)\"" "$(endless_target "$name")"
  done
}

scripts/build.sh "$preset" tarnwick-play >/dev/null
for figure in ${@:-weapons opening idler campaign frugal car_figures endless}; do "$figure"; done
exit $missed
