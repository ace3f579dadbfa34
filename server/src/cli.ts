// `seed`: puts the demo data into the data folder's database and prints it.
// `demo`: only prints the demo data.
import { mailLine } from './centre.js';
import { systemClock } from './clock.js';
import { ConfigError } from './config.js';
import { openDatabase } from './database.js';
import { describeDemoData } from './demoData.js';
import { configFromEnvironment } from './environment.js';
import { seedDemoData } from './seed.js';
import { createServices } from './services.js';

const command = process.argv[2];
try {
  if (command === 'seed') {
    const config = configFromEnvironment();
    const db = openDatabase(config.dataDir);
    await seedDemoData(createServices(db, config, systemClock, (mail) => console.log(mailLine(mail))));
    db.close();
    console.log(`seeded ${config.dataDir}`);
  } else if (command !== 'demo') {
    throw new ConfigError('usage: cli.ts seed | demo');
  }
  for (const line of describeDemoData()) console.log(line);
} catch (error) {
  console.error(`centre server: ${error instanceof ConfigError ? error.message : String(error)}`);
  process.exit(1);
}
