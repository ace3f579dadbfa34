// The host's process tree and its memory, read from /proc.
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function childrenOf(pid) {
  const children = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      // The command name may hold spaces; the fields after its closing parenthesis do not.
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (parent === pid) children.push(Number(entry));
    } catch {
      // The process ended while being read.
    }
  }
  return children;
}

export function processTree(pid) {
  const tree = [pid];
  for (let i = 0; i < tree.length; i++) tree.push(...childrenOf(tree[i]));
  return tree;
}

export const commandOf = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '?';
  }
};

/** Proportional set size in KiB: shared pages counted once across the tree. */
export function pssKiB(pid) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+) kB/m.exec(rollup)[1]);
  } catch {
    return 0;
  }
}

/** A field of /proc/<pid>/status in KiB: VmRSS now, VmHWM the peak since start or reset. */
export function statusKiB(pid, field) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm').exec(status)[1]);
}

/** Starts the peak (VmHWM) afresh from the present resident size. */
export function resetPeak(pid) {
  writeFileSync(`/proc/${pid}/clear_refs`, '5');
}

/**
 * A fresh home for one start of a program with the first-draw probe: its own data folders, and its
 * own session folder, so that a copy of the program running elsewhere is never handed the start.
 */
export function freshHomeEnv(prefix, probe) {
  const home = mkdtempSync(join(tmpdir(), prefix));
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    XDG_RUNTIME_DIR: home,
    ZINTARO_FIRST_DRAW_PROBE: probe,
  };
  return { home, env };
}

/**
 * Ends one start of a program: the program, once it has exited the processes it started (`tree`,
 * read while it still ran: its children are orphans after it), and then its fresh home (none to
 * remove when null).
 */
export async function endStart(child, exited, home, tree = processTree(child.pid)) {
  child.kill();
  await exited;
  for (const pid of tree.slice(1)) {
    try {
      process.kill(pid);
    } catch {
      // Already gone with its parent.
    }
  }
  if (home) rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
}
