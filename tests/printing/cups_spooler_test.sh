#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Prints through a real CUPS spooler: a private cupsd with its own folders in
# a temporary directory, a cups-pdf queue added with lpadmin over the
# spooler's socket, and the schedule sent there by the program's own print
# job (print_to_queue). Checks that the spooler logged a document named
# "Amortization" with the pages the program drew, and that cups-pdf wrote a
# PDF of that many pages. Then stops the spooler (SIGSTOP) while a job looks
# up its printer, and again while lp hands the job over (stalled_spooler):
# each time the abort dialog shows at once, the program keeps answering,
# Esc stops the job, and once the spooler runs again nothing reaches the
# queue. Print Preview with the spooler stopped gives up with a message
# within seconds, the program answering meanwhile. Needs root (lpadmin over
# the socket); exits 77 (skipped) for anyone else.
#   cups_spooler_test.sh PRINT_TO_QUEUE STALLED_SPOOLER LOAN.qrv
set -euo pipefail

print_to_queue=$1
stalled_spooler=$2
loan=$3
# A queue of this run's own name: cups-pdf names its log after it.
queue=QuorvantTest$$

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private CUPS spooler needs root: lpadmin over its socket is refused to other users"
    exit 77
fi
for tool in cupsd lpadmin lpstat pdfinfo; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (cups-daemon, cups-client, poppler-utils)"; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "FAIL: the cups-pdf backend is missing (printer-driver-cups-pdf)"; exit 1; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-cups-XXXXXX")
chmod 755 "$folder"
cupsd_pid=
cups_pdf_log=/var/log/cups/cups-pdf-${queue}_log
had_cups_pdf_log=no
[ -e "$cups_pdf_log" ] && had_cups_pdf_log=yes
# cups-pdf writes into the output folder of the job's user, outside the
# private spooler's folders: what it writes there is removed afterwards.
out_setting=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2> /dev/null | tail -1)
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out_folder=${out_setting:-\${HOME\}/PDF}
out_folder=${out_folder//\$\{HOME\}/$home}
had_out_folder=no
[ -d "$out_folder" ] && had_out_folder=yes
pdf_output=
stalled_output=
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill -CONT "$cupsd_pid" 2> /dev/null || true
        kill "$cupsd_pid" 2> /dev/null || true
        wait "$cupsd_pid" 2> /dev/null || true
    fi
    [ -n "$pdf_output" ] && rm -f "$pdf_output"
    [ -n "$stalled_output" ] && rm -f "$stalled_output"
    [ "$had_out_folder" = no ] && rmdir "$out_folder" 2> /dev/null
    [ "$had_cups_pdf_log" = no ] && rm -f "$cups_pdf_log"
    rm -rf "$folder"
}
trap cleanup EXIT

# A free loopback port for the spooler beside its socket.
port=$((20000 + RANDOM % 20000))
while (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null; do
    port=$((port + 1))
done

mkdir -p "$folder"/{etc,spool,cache,state,log,tmp,config}
cat > "$folder/etc/cupsd.conf" << CONF
LogLevel info
Listen 127.0.0.1:$port
Listen $folder/cups.sock
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$folder/etc/cups-files.conf" << CONF
User lp
Group lp
SystemGroup root
ServerRoot $folder/etc
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/tmp
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
chown lp:lp "$folder"/{spool,cache,state,log,tmp}

export CUPS_SERVER=$folder/cups.sock
# lpstat -r ends with 0 either way; what it says tells.
spooler_runs() { [ "$(lpstat -r 2> /dev/null)" = 'scheduler is running' ]; }
cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" > "$folder/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 150); do
    spooler_runs && break
    kill -0 "$cupsd_pid" 2> /dev/null || break
    sleep 0.2
done
if ! spooler_runs; then
    echo "FAIL: the private cupsd did not start"
    cat "$folder/cupsd.out" "$folder/log/error_log" 2> /dev/null || true
    exit 1
fi
echo "private cupsd $cupsd_pid on 127.0.0.1:$port and $CUPS_SERVER"

lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>&1 | grep -v "drivers are deprecated" || true
lpstat -v "$queue"

started=$(date +%s)
output=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$folder/config" "$print_to_queue" "$queue" "$loan")
echo "$output"
chosen=$(sed -n 's/^chosen: //p' <<< "$output")
pages=$(sed -n 's/^pages: //p' <<< "$output")
[ "$chosen" = "$queue on cups-pdf:/" ] || { echo "FAIL: the list showed '$chosen' for the queue"; exit 1; }
[ "$pages" -gt 1 ] || { echo "FAIL: the program drew '$pages' pages"; exit 1; }

# The page log has one line per job once it is done:
# printer user job-id [time] total PAGES - host JOB-NAME media sides
line=
for _ in $(seq 150); do
    line=$(grep -E "^$queue [^ ]+ [0-9]+ \[[^]]*\] total [0-9]+ " "$folder/log/page_log" 2> /dev/null | tail -1 || true)
    [ -n "$line" ] && break
    sleep 0.2
done
if [ -z "$line" ]; then
    echo "FAIL: the spooler logged no finished job"
    lpstat -W all -o "$queue" || true
    tail -30 "$folder/log/error_log" || true
    exit 1
fi
echo "page_log: $line"
logged_pages=$(sed -E 's/.*\] total ([0-9]+) .*/\1/' <<< "$line")
job_name=$(sed -E 's/.*\] total [0-9]+ [^ ]+ [^ ]+ (.*) [^ ]+ [^ ]+$/\1/' <<< "$line")
[ "$job_name" = Amortization ] || { echo "FAIL: the spooler received '$job_name', not Amortization"; exit 1; }
[ "$logged_pages" = "$pages" ] || { echo "FAIL: the spooler counted $logged_pages pages, the program drew $pages"; exit 1; }

# cups-pdf wrote the job into the output folder of the job's user.
for _ in $(seq 50); do
    pdf_output=$(find "$out_folder" -maxdepth 1 -name 'Amortization*.pdf' -newermt "@$((started - 1))" 2> /dev/null | head -1 || true)
    [ -n "$pdf_output" ] && break
    sleep 0.2
done
[ -n "$pdf_output" ] || { echo "FAIL: cups-pdf wrote no Amortization PDF to $out_folder"; exit 1; }
written_pages=$(pdfinfo "$pdf_output" | sed -n 's/^Pages:[[:space:]]*//p')
echo "cups-pdf wrote $pdf_output with $written_pages pages"
[ "$written_pages" = "$pages" ] || { echo "FAIL: cups-pdf wrote $written_pages pages, the program drew $pages"; exit 1; }
echo "the spooler received \"Amortization\" with $pages pages"

field() { sed -n "s/^$1: //p" <<< "$2"; }
# Runs stalled_spooler on PRINTER with STALL, SECONDS at most, and lets the
# spooler run again; its report goes to $output. WHAT names the case.
run_stalled() {
    local printer=$1 stall=$2 seconds=$3 what=$4
    output=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$folder/config" \
        timeout "$seconds" "$stalled_spooler" "$printer" "$loan" "$cupsd_pid" "$stall") || {
        kill -CONT "$cupsd_pid"
        echo "FAIL: $what did not end by itself"
        exit 1
    }
    kill -CONT "$cupsd_pid"
    echo "$what:"
    echo "$output"
}
for stall in lookup lp; do
    logged_before=$(wc -l < "$folder/log/page_log")
    began=$(date +%s)
    run_stalled "$queue" "$stall" 90 "the job with the spooler stopped during the $stall"
    shown=$(field "abort dialog shown after" "$output" | cut -d' ' -f1)
    ticks=$(field "timer ticks while waiting" "$output")
    [ "$shown" -ge 0 ] && [ "$shown" -lt 1000 ] || { echo "FAIL: the abort dialog showed after $shown ms"; exit 1; }
    [ "$ticks" -ge 20 ] || { echo "FAIL: a 50 ms timer fired $ticks times in 1.5 s of waiting"; exit 1; }
    [ "$(field stopped "$output")" = yes ] || { echo "FAIL: Esc did not stop the job"; exit 1; }
    [ "$(field "message boxes" "$output")" = 0 ] || { echo "FAIL: a stopped job showed a message"; exit 1; }
    # Whatever the spooler had been sent, it now has had time to act on.
    sleep 3
    spooler_runs || { echo "FAIL: the spooler did not answer again"; exit 1; }
    [ "$(wc -l < "$folder/log/page_log")" = "$logged_before" ] || {
        echo "FAIL: the spooler printed a stopped job"; tail -1 "$folder/log/page_log"; exit 1; }
    jobs=$(lpstat -o "$queue" 2> /dev/null || true)
    [ -z "$jobs" ] || { echo "FAIL: the queue holds a stopped job: $jobs"; exit 1; }
    stalled_output=$(find "$out_folder" -maxdepth 1 -name 'Amortization*.pdf' -newermt "@$((began - 1))" \
        ! -path "$pdf_output" 2> /dev/null | head -1 || true)
    [ -z "$stalled_output" ] || { echo "FAIL: cups-pdf wrote $stalled_output for a stopped job"; exit 1; }
    echo "nothing reached the queue"
done

# Print Preview with the spooler stopped, on the queue and on the PDF file
# printer: the program keeps answering, and the preview gives up with the
# message of a printer it cannot print on instead of waiting for ever.
for printer in "$queue" "PDF file"; do
    run_stalled "$printer" preview 30 "Print Preview on $printer with the spooler stopped"
    ended=$(field "preview ended after" "$output" | cut -d' ' -f1)
    ticks=$(field "timer ticks while waiting" "$output")
    [ "$(field "preview shown" "$output")" = no ] || { echo "FAIL: the preview came up without the spooler"; exit 1; }
    [ "$ended" -lt 6000 ] || { echo "FAIL: Print Preview gave up after $ended ms"; exit 1; }
    [ "$ticks" -ge 20 ] || { echo "FAIL: a 50 ms timer fired $ticks times in $ended ms of waiting"; exit 1; }
    [ "$(field "message boxes" "$output")" = 1 ] &&
        [ "$(field "last message" "$output")" = "Can not print amortization" ] || {
        echo "FAIL: Print Preview did not say that it cannot print"; exit 1; }
    spooler_runs || { echo "FAIL: the spooler did not answer again"; exit 1; }
done
echo "PASS: the spooler received \"Amortization\" with $pages pages; stopped jobs reached it never;" \
    "Print Preview gave up on a stopped spooler"
