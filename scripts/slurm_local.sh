#!/usr/bin/env bash
# A one-node Slurm cluster on this machine, for trying array jobs without a
# real cluster: its own munge key and socket, its state, logs and ports in DIR.
#   slurm_local.sh start DIR   starts munged, slurmctld and slurmd (as root)
#   slurm_local.sh stop DIR    stops them
# While it runs, `export SLURM_CONF=DIR/slurm.conf` points sbatch and squeue at it.
set -euo pipefail

command="${1:?usage: slurm_local.sh start|stop DIR}"
dir="$(realpath -m "${2:?usage: slurm_local.sh start|stop DIR}")"
export SLURM_CONF="$dir/slurm.conf"

write_config() {
  local cpus
  cpus="$(nproc)"
  cat >"$SLURM_CONF" <<CONF
ClusterName=brellion
SlurmctldHost=localhost
SlurmctldPort=${BRELLION_SLURM_PORT:-16817}
SlurmdPort=$(( ${BRELLION_SLURM_PORT:-16817} + 1 ))
AuthType=auth/munge
AuthInfo=socket=$dir/munge.sock
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
NodeName=localhost NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=local Nodes=localhost Default=YES MaxTime=INFINITE State=UP
CONF
}

start() {
  mkdir -p "$dir/state" "$dir/spool" "$dir/log"
  head -c 1024 /dev/urandom >"$dir/munge.key"
  chmod 600 "$dir/munge.key"
  write_config
  /usr/sbin/munged --force --key-file="$dir/munge.key" --socket="$dir/munge.sock" \
    --pid-file="$dir/munged.pid" --log-file="$dir/log/munged.log" --seed-file="$dir/munge.seed"
  /usr/sbin/slurmctld
  /usr/sbin/slurmd -N localhost
  # Ready once the node takes jobs.
  for _ in $(seq 100); do
    sinfo --noheader --states=idle --format=%N 2>/dev/null | grep -q localhost && return 0
    sleep 0.2
  done
  echo "the local Slurm node did not come up; logs in $dir/log" >&2
  return 1
}

stop_daemon() {
  local pid_file="$dir/$1.pid" pid
  [ -f "$pid_file" ] || return 0
  pid="$(cat "$pid_file")"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

stop() {
  stop_daemon slurmd
  stop_daemon slurmctld
  stop_daemon munged
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: slurm_local.sh start|stop DIR" >&2; exit 2 ;;
esac
