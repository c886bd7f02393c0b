#!/usr/bin/env bash
# Checks the rendered manual (poppler-utils): a contents page naming the
# four chapters with the page each starts on, each chapter really starting
# there, holding its four screenshots and the keyboard shortcuts:
#   tools/check-manual.sh MANUAL.pdf
set -euo pipefail
PDF="$1"
titles=("User Manual (English)" "Benutzerhandbuch (Deutsch)"
        "Manuel d'utilisation (Français)" "Manual de usuario (Español)")
# German keyboards say Strg for Ctrl.
controls=("Ctrl" "Strg" "Ctrl" "Ctrl")
status=0
fail() { echo "FAILED: $*"; status=1; }

pages=$(pdfinfo "$PDF" | awk '/^Pages:/ {print $2}')
echo "pages: $pages"
contents="$(pdftotext -f 1 -l 1 -layout "$PDF" -)"
starts=()
for title in "${titles[@]}"; do
    line="$(grep -F "$title" <<<"$contents" | head -1 || true)"
    page="$(sed -E 's/.* ([0-9]+)[[:space:]]*$/\1/' <<<"$line")"
    if [ -z "$line" ] || ! [[ "$page" =~ ^[0-9]+$ ]]; then
        fail "the contents do not list \"$title\" with a page"
        starts+=(0)
        continue
    fi
    first="$(pdftotext -f "$page" -l "$page" "$PDF" - | grep -v '^[[:space:]]*$' | head -1)"
    [ "$first" = "$title" ] || fail "page $page starts with \"$first\", not \"$title\""
    starts+=("$page")
done
starts+=($((pages + 1)))

images="$(pdfimages -list "$PDF" | awk 'NR > 2 {print $1, $4, $11}')"
for i in 0 1 2 3; do
    from=${starts[$i]}
    to=$((${starts[$((i + 1))]} - 1))
    [ "$from" -gt 1 ] && [ "$to" -ge "$from" ] || { fail "\"${titles[$i]}\" has no pages ($from to $to)"; continue; }
    # Screenshots of the four pages: at least 1280 pixels wide; a picture
    # near a page turn is listed on both pages, so they are counted by object.
    shots=$(awk -v a="$from" -v b="$to" '$1 >= a && $1 <= b && $2 >= 1280 {print $3}' <<<"$images" | sort -u | wc -l)
    [ "$shots" -eq 4 ] || fail "\"${titles[$i]}\" shows $shots screenshots, not 4"
    text="$(pdftotext -f "$from" -l "$to" "$PDF" -)"
    ctrl=${controls[$i]}
    for key in "$ctrl+C" "$ctrl+V" "F2" "F5" "$ctrl+1"; do
        grep -qF "$key" <<<"$text" || fail "\"${titles[$i]}\" does not name $key"
    done
done
[ "$status" -eq 0 ] && echo "contents, chapters, screenshots and shortcuts as they should be"
exit $status
