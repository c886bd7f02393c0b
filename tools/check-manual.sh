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
# Every page of the window and every side tab of the analysis page is
# described, under the name the program shows in that chapter's language
# (read from the translation files, so a renamed tab fails here).
ts_dir="$(cd "$(dirname "$0")/../translations" && pwd)"
langs=(en de fr es)
for i in 0 1 2 3; do
    from=${starts[$i]}
    to=$((${starts[$((i + 1))]} - 1))
    [ "$from" -gt 1 ] && [ "$to" -ge "$from" ] || continue
    # White space left out on both sides: a name may break across lines;
    # the layout's ligatures are read back as their letters.
    text="$(pdftotext -f "$from" -l "$to" "$PDF" - | tr -d ' \n' |
        sed 's/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬀ/ff/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g')"
    names="$(python3 - "$ts_dir/Main_${langs[$i]}.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
wanted = {"tTabwidget": ["浏览档案", "实时投屏", "照片/影片分析", "设置"],
          "AnalysisView": ["测量", "色标和等温线", "校准", "结论"]}
for context in ET.parse(sys.argv[1]).getroot().findall("context"):
    sources = wanted.get(context.findtext("name"), [])
    for message in context.findall("message"):
        if message.findtext("source") in sources:
            print(message.findtext("translation"))
PY
)"
    [ "$(grep -c . <<<"$names")" -eq 8 ] || fail "the ${langs[$i]} translations do not name the four pages and four side tabs"
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        grep -qF "${name// /}" <<<"$text" || fail "\"${titles[$i]}\" does not describe \"$name\""
    done <<<"$names"
done
[ "$status" -eq 0 ] && echo "contents, chapters, screenshots, shortcuts, pages and side tabs as they should be"
exit $status
