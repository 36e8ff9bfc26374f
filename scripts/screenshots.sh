#!/usr/bin/env bash
# Screenshots of every window that exists, for checking the look by eye after
# a change: the start dialog (empty and with a recent project), the main
# window on each page, its menu, message boxes (a short notice, a long
# question, the delete question that names sister scenes), the scene editor's
# tabs (the GPS bar's note for a picture without a position, before and after
# its box is ticked), the preview with its PDF shown, the progress dialog and Qt's file dialog. The home edition's build shows Chinese; a foreign-edition build
# (made here in build-foreign/) shows English and Japanese.
#
#   scripts/screenshots.sh [output folder, default build/screenshots] [languages, default "zh en ja"]
#   scripts/screenshots.sh --guide [languages]
#
# --guide also copies the pictures that the user's guide shows into
# docs/help/zlv_help_<cn|en|jp>/images/, where they are kept with the guide.
#
# Needs a built tree (scripts/build.sh); runs under its own virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
if [ "${1:-}" = --guide ]; then
    export ZLV_SCREENSHOT_GUIDE=1
    shift
    set -- build/screenshots "${1:-zh en ja}"
fi
# The pictures of the user's guide, by their screenshot names.
GUIDE_SHOTS="start-dialog main-window main-menu main-relationship-map main-skin main-publish-settings
    scene-editor-hotspots scene-editor-property scene-editor-map scene-editor-floor-plan scene-editor-guide
    preview-window group-dialog about-dialog message-box"
OUT=$(realpath -m "${1:-build/screenshots}")
LANGUAGES="${2:-zh en ja}"
SIZE="${ZLV_SCREENSHOT_SIZE:-1600x1000}"
mkdir -p "$OUT"

# One virtual display of the chosen size for the whole run.
if [ -z "${ZLV_SCREENSHOT_DISPLAY:-}" ]; then
    exec env ZLV_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$OUT" "$LANGUAGES"
fi

build_for() { # language -> build folder
    if [ "$1" = zh ]; then echo "$ROOT/build"; else echo "$ROOT/build-foreign"; fi
}
language_number() {
    case "$1" in zh) echo 1 ;; en) echo 2 ;; ja) echo 3 ;; esac
}
# True once the relationship map is drawn and every thumbnail of it has
# loaded: the page draws its scenes a moment before their pictures.
MAP_DRAWN="(() => { if (document.body.getAttribute('data-state') !== 'shown') return false;"
MAP_DRAWN+=" if (!window.zlvShotPictures) { window.zlvShotPictures = [...document.querySelectorAll('.zlv-node image')]"
MAP_DRAWN+=".map((node) => { const p = new Image(); p.src = node.href.baseVal; return p; }); return false; }"
MAP_DRAWN+=" return window.zlvShotPictures.every((p) => p.complete); })()"
# Where the PDF hotspot of the scene shown lies in the page, and whether the
# overlay shows what a click on it opened.
PDF_MARKER="(() => { const hot = document.querySelector('.zlv-hot[data-kind=\"pdf\"] img') || document.querySelector('.zlv-hot[data-kind=\"pdf\"]');"
PDF_MARKER+=" if (!hot) return null; const box = hot.getBoundingClientRect();"
PDF_MARKER+=" return { x: box.x + box.width / 2, y: box.y + box.height / 2 }; })()"
OVERLAY_SHOWN="(() => { const shown = document.querySelector('.zlv-overlay'); return !!shown && !shown.hidden; })()"
guide_code() {
    case "$1" in zh) echo cn ;; en) echo en ;; ja) echo jp ;; esac
}
about_entry() { # the program menu's About entry as the language writes it
    case "$1" in zh) echo "关于 Orlavi Zelvano" ;; en) echo "About Orlavi Zelvano" ;; ja) echo "Orlavi Zelvano について" ;; esac
}

if [[ " $LANGUAGES " == *" en "* || " $LANGUAGES " == *" ja "* ]]; then
    cmake -S . -B build-foreign -G Ninja -DZLV_EDITION=0 -DZLV_BUILD_TESTS=OFF -DZLV_BUILD_BENCHMARKS=OFF >/dev/null
    # Four jobs at most: the machine is shared.
    cmake --build build-foreign --parallel "${ZLV_SCREENSHOT_JOBS:-4}" >/dev/null
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# One sample project per edition: a project opens only in its own edition.
"$ROOT/build/tools/zlv_sampleproject" "$WORK/home-edition/Harbour walk" 4 1 >/dev/null
"$ROOT/build/tools/zlv_sampleproject" "$WORK/foreign-edition/Harbour walk" 4 0 >/dev/null
project_for() {
    if [ "$1" = zh ]; then echo "$WORK/home-edition/Harbour walk/tour.zlv"; else echo "$WORK/foreign-edition/Harbour walk/tour.zlv"; fi
}

# Runs the program with the given arguments, feeds it the commands read from
# the standard input one by one, and ends it. Besides the test hook's
# commands: "wait <text>" waits until the program has printed that text,
# "pause <seconds>" lets it paint, "shot <name> [window]" saves a screenshot
# into $SHOT_DIR and waits for it.
run_program() {
    local app=$1 language=$2 log=$3
    shift 3
    local commands="$WORK/commands"
    : >"$commands"
    : >"$log"
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
    XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/runtime" QTWEBENGINE_DISABLE_SANDBOX=1 \
    ZLV_TEST_HOOK="commands=$commands,language=$(language_number "$language")" \
        "$app/Zelvano" "$@" >"$log" 2>&1 &
    local pid=$!
    while IFS= read -r line; do
        if [[ "$line" == pause\ * ]]; then
            sleep "${line#pause }"
            continue
        fi
        if [[ "$line" == shot\ * ]]; then
            # shot <name> [window]: the screen, or that window, as <name>.png
            read -r _ name window <<<"$line"
            echo "screenshot $SHOT_DIR/$name.png${window:+ $window}" >>"$commands"
            line="wait ZLV_HOOK shot $SHOT_DIR/$name.png"
        fi
        if [[ "$line" == wait\ * ]]; then
            local text=${line#wait }
            for _ in $(seq 1 600); do
                grep -qF -- "$text" "$log" && break
                kill -0 "$pid" 2>/dev/null || { echo "screenshots: the program ended early; see $log" >&2; return 1; }
                sleep 0.1
            done
            grep -qF -- "$text" "$log" || { echo "screenshots: no \"$text\" from the program; see $log" >&2; kill "$pid"; return 1; }
            sleep 0.6 # let the window paint
        else
            echo "$line" >>"$commands"
        fi
    done
    # A program that was asked to close gets the time to save its settings.
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

shoot_language() {
    local language=$1
    local app
    app="$(build_for "$language")/app"
    local dir="$OUT/$language"
    SHOT_DIR=$dir
    mkdir -p "$dir"
    rm -rf "$WORK/home" "$WORK/runtime"
    mkdir -p "$WORK/home/Documents" "$WORK/runtime"
    chmod 700 "$WORK/runtime"

    run_program "$app" "$language" "$dir/start-empty.log" <<COMMANDS
wait ZLV_WINDOW shown ZLVStartDialog
shot start-dialog-empty
press pbClose
COMMANDS

    run_program "$app" "$language" "$dir/main.log" "$(project_for "$language")" <<COMMANDS
wait ZLV_WINDOW loaded project
shot main-scenes
shot main-window ZLVMainWidget
click ListItemScene
key SceneListWidget Delete
wait ZLV_WINDOW shown CommonalityMessageDlg
shot main-delete-sisters
close-window CommonalityMessageDlg
press pbLogic
wait-page --ZLVLogicConfirmWidget--|$MAP_DRAWN
wait ZLV_HOOK page ready --ZLVLogicConfirmWidget--
pause 1
shot main-relationship-map
press pbSelectUI
pause 0.8
shot main-skin
press pbSetIssue
pause 0.8
shot main-publish-settings
press pbManageScene
pause 0.8
press pbLogo
wait ZLV_WINDOW shown menuProgram
shot main-menu
close-window menuProgram
double-click ListItemScene
wait ZLV_WINDOW shown ZLVSceneEditDlg
pause 4
press pbHotspots
pause 10
shot scene-editor-hotspots
press pbProperty
pause 10
shot scene-editor-property
press pbBdMap
pause 8
shot scene-editor-map
press chkAutoMapLoc
pause 2
shot scene-editor-map-gps-ticked
press pbPlanerMap
pause 3
shot scene-editor-floor-plan
press pbTour
pause 10
shot scene-editor-guide
press pbOver
wait ZLV_WINDOW saved project
pause 1
press pbYulan
wait ZLV_WINDOW shown PreviewDialog
pause 10
shot preview-window
click-page --PreviewWebView--|$PDF_MARKER
wait ZLV_HOOK page clicked --PreviewWebView--
wait-page --PreviewWebView--|$OVERLAY_SHOWN
wait ZLV_HOOK page ready --PreviewWebView--
pause 2
shot preview-pdf
press pbFinish
pause 1
double-click ListItemGroup
wait ZLV_WINDOW shown ZLVEditGroupDialog
pause 2
shot group-dialog
press pbBack
pause 0.5
trigger $(about_entry "$language")
wait ZLV_WINDOW shown ZelvanoDialog
shot about-dialog
close-window ZelvanoDialog
show-message Zelvano|The project "Harbour walk" was saved. Publishing writes the tour into the output folder.
wait ZLV_WINDOW shown CommonalityMessageDlg
shot message-box
close-window CommonalityMessageDlg
show-question ZLVMainWidget::hint|ThreadObject::The folder "%1" exists. Publishing puts the new tour in it. This program cannot prove it wrote %2, so they go to the trash, not away. Other files in it stay. Continue?|ZLVMainWidget::Yes|ZLVMainWidget::No|$WORK/Harbour walk tour for the visitors of the old harbour/output|$WORK/Harbour walk tour for the visitors of the old harbour/output/index.html, $WORK/Harbour walk tour for the visitors of the old harbour/output/tour.xml
wait ZLV_WINDOW shown CommonalityMessageDlg
shot message-box-long
close-window CommonalityMessageDlg
show-progress 42|Cutting the tiles of scene 5 of 12
wait ZLV_WINDOW shown ProgressDialog
shot progress-dialog
close-window ProgressDialog
show-file-dialog $(dirname "$(project_for "$language")")
wait ZLV_WINDOW shown fileDialog
shot file-dialog
close-window fileDialog
close-main-window
COMMANDS

    run_program "$app" "$language" "$dir/start-recent.log" <<COMMANDS
wait ZLV_WINDOW shown ZLVStartDialog
shot start-dialog
press pbClose
COMMANDS
    echo "screenshots: $dir"
    if [ -n "${ZLV_SCREENSHOT_GUIDE:-}" ]; then
        local images
        images="$ROOT/docs/help/zlv_help_$(guide_code "$language")/images"
        mkdir -p "$images"
        for shot in $GUIDE_SHOTS; do
            cp "$dir/$shot.png" "$images/$shot.png"
        done
        echo "screenshots: the guide's pictures in $images"
    fi
}

for language in $LANGUAGES; do
    shoot_language "$language"
done
