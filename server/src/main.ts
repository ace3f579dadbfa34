// Starts the stand-in centre server with the settings of the environment.
import { startCentre } from './centre.js';
import { ConfigError } from './config.js';
import { configFromEnvironment } from './environment.js';

try {
  const config = configFromEnvironment();
  const centre = await startCentre(config);
  console.log(`data in ${config.dataDir}`);
  if (config.testControl) console.log('test control on /__test/');
  console.log(`listening on ${centre.url}`);
  const stop = () => {
    centre.close().then(() => process.exit(0), () => process.exit(1));
  };
  process.once('SIGINT', stop);
  process.once('SIGTERM', stop);
} catch (error) {
  console.error(`centre server: ${error instanceof ConfigError ? error.message : String(error)}`);
  process.exit(1);
}
