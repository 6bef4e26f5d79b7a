#!/usr/bin/env bash
# Plays a small sweep through scripts/sim-cluster on a real one-node Slurm cluster and over ssh,
# and checks that the merged pacing is the one-machine sweep's. Starts its own munge, slurmctld,
# slurmd and sshd on loopback with their configuration, keys and logs in a temporary folder,
# and stops them at the end. Runs as root (as CI does); a cluster that does not come up fails
# the test with the daemons' logs.
set -euo pipefail

usage() {
  echo "Usage: tests/cluster/cluster_test.sh BEAMORA   (as root; BEAMORA is the built executable)"
}

[ $# -eq 1 ] || {
  usage >&2
  exit 2
}
[ "$1" = --help ] && {
  usage
  exit 0
}
root=$(cd "$(dirname "$0")/../.." && pwd)
beamora=$(realpath -- "$1")
[ "$(id -u)" -eq 0 ] || {
  echo "cluster test: needs root (slurmd runs the jobs as their user and munge must trust it)" >&2
  exit 2
}

players=24 shards=4 hours=0.2
tmp=$(mktemp -d /tmp/beamora-cluster.XXXXXX)
daemons=()
made_sshd_dir=false

stop() {
  for pid in "${daemons[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${daemons[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  $made_sshd_dir && rmdir /run/sshd 2>/dev/null
  rm -rf -- "$tmp"
}
trap stop EXIT
trap 'exit 130' INT TERM  # so that a stopped test stops its daemons too

fail() {
  echo "cluster test FAILED: $*" >&2
  for log in "$tmp"/logs/*; do
    echo "---- $(basename "$log")" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

# A loopback port nothing listens on.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  echo "$port"
}

start() {
  local log=$1
  shift
  "$@" >"$tmp/logs/$log" 2>&1 &
  daemons+=($!)
}

# Probes with COMMAND until it succeeds; each probe may take 5 s, all of them 30 s.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    timeout 5 "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "$what did not come up within 30 s"
}

mkdir -p "$tmp"/{logs,munge,state,spool,ssh}
chmod 0700 "$tmp/munge" "$tmp/ssh"

# ---- munge with a key of its own, readable by root alone
dd if=/dev/urandom of="$tmp/munge/munge.key" bs=1024 count=1 status=none
chmod 0400 "$tmp/munge/munge.key"
socket=$tmp/munge/munge.socket
start munged.log munged --foreground --force --socket="$socket" --key-file="$tmp/munge/munge.key" \
  --log-file="$tmp/logs/munged-file.log" --pid-file="$tmp/munge/munged.pid" --seed-file="$tmp/munge/munged.seed"
wait_for munged bash -c 'munge -S "$1" -n | unmunge -S "$1"' _ "$socket"

# ---- slurmctld and slurmd on loopback, one node with the machine's cores
cores=$(nproc)
cat >"$tmp/slurm.conf" <<EOF
ClusterName=beamoratest
SlurmctldHost=$(hostname -s)(127.0.0.1)
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$socket
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$tmp/slurmctld.pid
SlurmdPidFile=$tmp/slurmd.pid
SlurmctldLogFile=$tmp/logs/slurmctld-file.log
SlurmdLogFile=$tmp/logs/slurmd-file.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SchedulerType=sched/builtin
SchedulerParameters=sched_interval=1
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
SlurmdParameters=config_overrides
NodeName=beamora-node NodeAddr=127.0.0.1 NodeHostname=$(hostname -s) CPUs=$cores State=UNKNOWN
PartitionName=sim Nodes=beamora-node Default=YES MaxTime=INFINITE State=UP
EOF
export SLURM_CONF=$tmp/slurm.conf
started=$SECONDS
start slurmctld.log slurmctld -D -c -f "$SLURM_CONF"
start slurmd.log slurmd -D -N beamora-node -f "$SLURM_CONF"
wait_for "the Slurm node" bash -c 'sinfo -h -N -o %t | grep -qx idle'
echo "cluster test: one-node Slurm up in $((SECONDS - started)) s"

# ---- the sweep on one machine, then on the cluster
"$beamora" sim --players "$players" --hours "$hours" --json >"$tmp/one.json"
"$beamora" sim --players "$players" --hours "$hours" >"$tmp/one.txt"

same_pacing() {
  local folder=$1
  python3 - "$tmp/one.json" "$folder/pacing.json" <<'EOF' || return 1
import json, sys
one, merged = (json.load(open(name)) for name in sys.argv[1:])
for figures in (one, merged):
    del figures["wallSeconds"], figures["jobs"]
sys.exit(0 if one == merged else 1)
EOF
  # The table's figures; the line under it says how the players were run.
  cmp -s <(sed '/^$/,$d' "$tmp/one.txt") <(sed '/^$/,$d' "$folder/pacing.txt") && grep -q '<svg' "$folder/pacing.svg"
}

sweep=$SECONDS
"$root/scripts/sim-cluster" --players "$players" --shards "$shards" --hours "$hours" --out "$tmp/slurm" \
  --beamora "$beamora" --cpus-per-task 1 --wait >"$tmp/logs/sim-cluster.log" 2>&1 || fail "sim-cluster --wait failed"
same_pacing "$tmp/slurm" || fail "the cluster's pacing differs from the one-machine sweep"
[ "$(ls "$tmp"/slurm/shard-*.jsonl | wc -l)" -eq "$shards" ] || fail "not one row file per shard"
echo "cluster test: $players players in $shards array tasks and the merge: $((SECONDS - sweep)) s, pacing as on one machine"

# ---- a failing task: --wait fails naming it, and a rerun of that index completes the sweep
cat >"$tmp/fails-on-seed-7" <<EOF
#!/usr/bin/env bash
case " \$* " in *" --seed 7 "*) echo "a task that fails" >&2; exit 3 ;; esac
exec "$beamora" "\$@"
EOF
chmod +x "$tmp/fails-on-seed-7"
if "$root/scripts/sim-cluster" --players "$players" --shards "$shards" --hours "$hours" --out "$tmp/rerun" \
  --beamora "$tmp/fails-on-seed-7" --wait >"$tmp/logs/sim-cluster-failing.log" 2>&1; then
  fail "sim-cluster --wait succeeded with a failed task"
fi
grep -q "array tasks 1 failed" "$tmp/logs/sim-cluster-failing.log" || fail "the failed task was not named"
[ ! -e "$tmp/rerun/pacing.json" ] || fail "a merge ran after a failed task"
"$root/scripts/sim-cluster" --players "$players" --shards "$shards" --hours "$hours" --out "$tmp/rerun" \
  --beamora "$tmp/fails-on-seed-7" --tasks 0 --wait >/dev/null 2>&1 &&
  fail "a rerun of another index merged without the failed one"
"$root/scripts/sim-cluster" --players "$players" --shards "$shards" --hours "$hours" --out "$tmp/rerun" \
  --beamora "$beamora" --tasks 1 --wait >"$tmp/logs/sim-cluster-rerun.log" 2>&1 || fail "the rerun of task 1 failed"
same_pacing "$tmp/rerun" || fail "the rerun's pacing differs from the one-machine sweep"
echo "cluster test: a failed task fails --wait, and its rerun by index completes the same pacing"

# ---- without Slurm: GNU parallel over ssh to this machine, with an sshd and keys of the test's own
if [ ! -d /run/sshd ]; then
  mkdir -m 0755 /run/sshd  # sshd's privilege separation folder, which its service would make
  made_sshd_dir=true
fi
ssh-keygen -q -t ed25519 -N '' -f "$tmp/ssh/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/ssh/client_key"
cp "$tmp/ssh/client_key.pub" "$tmp/ssh/authorized_keys"
ssh_port=$(free_port)
cat >"$tmp/ssh/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $ssh_port
HostKey $tmp/ssh/host_key
AuthorizedKeysFile $tmp/ssh/authorized_keys
PidFile $tmp/ssh/sshd.pid
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
EOF
cat >"$tmp/ssh/ssh_config" <<EOF
Host *
  HostName 127.0.0.1
  Port $ssh_port
  IdentityFile $tmp/ssh/client_key
  IdentitiesOnly yes
  UserKnownHostsFile $tmp/ssh/known_hosts
  StrictHostKeyChecking accept-new
  BatchMode yes
EOF
start sshd.log /usr/sbin/sshd -D -e -f "$tmp/ssh/sshd_config"
ssh_command="ssh -F $tmp/ssh/ssh_config"
wait_for sshd $ssh_command localhost true
sweep=$SECONDS
PARALLEL_SSH=$ssh_command PARALLEL_HOME=$tmp/parallel "$root/scripts/sim-cluster" --players "$players" \
  --shards "$shards" --hours "$hours" --out "$tmp/hosts" --beamora "$beamora" --hosts localhost,127.0.0.1 \
  >"$tmp/logs/sim-cluster-hosts.log" 2>&1 || fail "sim-cluster --hosts failed"
same_pacing "$tmp/hosts" || fail "the pacing over ssh differs from the one-machine sweep"
[ "$(grep -c 'Accepted publickey' "$tmp/logs/sshd.log")" -ge "$shards" ] || fail "the shards did not run over ssh"
echo "cluster test: the same shards over ssh through GNU parallel: $((SECONDS - sweep)) s, pacing as on one machine"
echo "cluster test: passed in $SECONDS s"
