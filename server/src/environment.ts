// The settings of this process: its environment and the app's build settings in the repository.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseDotEnv, readConfig, type CentreConfig } from './config.js';

export const REPO_ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

export function configFromEnvironment(): CentreConfig {
  const appSettings = ['app/.env', 'app/.env.local']
    .map((file) => resolve(REPO_ROOT, file))
    .filter((file) => existsSync(file))
    .reduce((settings, file) => ({ ...settings, ...parseDotEnv(readFileSync(file, 'utf8')) }), {});
  // npm runs a workspace's scripts in its folder; paths are meant from where the command was typed.
  return readConfig({ env: process.env, cwd: process.env.INIT_CWD ?? process.cwd(), repoRoot: REPO_ROOT, appSettings });
}
