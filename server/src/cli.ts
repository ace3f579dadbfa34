// `seed`: puts the demo data into the data folder's database and prints it.
// `demo`: only prints the demo data.
// `publish <version> <platform> <package.zip> <package.zip.minisig> [notes]`: offers the package as the
// update for the platform ("linux-x86_64"); `unpublish`: offers none again.
import { mailLine } from './centre.js';
import { systemClock } from './clock.js';
import { ConfigError } from './config.js';
import { openDatabase } from './database.js';
import { describeDemoData } from './demoData.js';
import { configFromEnvironment } from './environment.js';
import { seedDemoData } from './seed.js';
import { createServices } from './services.js';
import { publishRelease, PublishError, unpublishRelease } from './updates.js';

const USAGE = 'usage: cli.ts seed | demo | publish <version> <platform> <package.zip> <signature> [notes] | unpublish';
const command = process.argv[2];
try {
  if (command === 'seed') {
    const config = configFromEnvironment();
    const db = openDatabase(config.dataDir);
    await seedDemoData(createServices(db, config, systemClock, (mail) => console.log(mailLine(mail))));
    db.close();
    console.log(`seeded ${config.dataDir}`);
  } else if (command === 'publish') {
    const [version, platform, packageFile, signatureFile, notes] = process.argv.slice(3);
    if (!signatureFile) throw new ConfigError(USAGE);
    const { dataDir } = configFromEnvironment();
    const release = publishRelease(dataDir, { version, platform, packageFile, signatureFile, notes });
    console.log(`published ${release.version} for ${release.platforms.join(', ')} in ${dataDir}`);
    process.exit(0);
  } else if (command === 'unpublish') {
    const { dataDir } = configFromEnvironment();
    unpublishRelease(dataDir);
    console.log(`no update offered from ${dataDir}`);
    process.exit(0);
  } else if (command !== 'demo') {
    throw new ConfigError(USAGE);
  }
  for (const line of describeDemoData()) console.log(line);
} catch (error) {
  const known = error instanceof ConfigError || error instanceof PublishError;
  console.error(`centre server: ${known ? error.message : String(error)}`);
  process.exit(1);
}
