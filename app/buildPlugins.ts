// Build steps of the application's own, shared by its Vite configuration and the benchmarks that
// bundle parts of it.
import { readFileSync } from 'node:fs';
import { parse } from 'graphql';
import { build, createServer, type Plugin, type Rolldown } from 'vite';

/** `input` bundled on its own, minified, into exactly one classic script. */
async function bundledAlone(input: string, plugins: Plugin[] = []): Promise<Rolldown.OutputChunk> {
  const result = await build({
    configFile: false,
    logLevel: 'warn',
    plugins,
    build: { write: false, minify: true, rolldownOptions: { input, output: { format: 'iife', codeSplitting: false } } },
  });
  const [output] = Array.isArray(result) ? result : [result];
  if (!('output' in output)) throw new Error(`bundling ${input}: the build gave no output`);
  const chunks = output.output.filter((file) => file.type === 'chunk');
  if (chunks.length !== 1) throw new Error(`bundling ${input}: ${chunks.length} chunks, one expected`);
  return chunks[0];
}

/**
 * The application's GraphQL documents (gql`...` without substitutions) are parsed here rather than
 * at every start: each becomes its syntax tree as JSON, so the page neither parses the documents
 * nor carries the GraphQL parser.
 */
export function parsedGraphqlDocuments(): Plugin {
  return {
    name: 'parsed-graphql-documents',
    transform(code, id) {
      if (id.includes('/node_modules/') || !/\.tsx?$/.test(id) || !code.includes('gql`')) return null;
      const parsed = code.replace(/\bgql`((?:[^`\\$]|\$(?!\{))*)`/g, (_, document: string) => {
        const tree = JSON.stringify(parse(document, { noLocation: true }));
        return `JSON.parse(${JSON.stringify(tree)})`;
      });
      return { code: parsed, map: null };
    },
  };
}

const START_SCREEN = `${import.meta.dirname}/composition/startup/startScreen`;
const START_SCREENS_MODULE = 'virtual:start-screens';

/** The mode chooser drawn for every state it depends on, by the application's own components. */
async function drawnStartScreens(configFile: string | false): Promise<Record<string, string>> {
  const server = await createServer({
    configFile,
    logLevel: 'warn',
    appType: 'custom',
    server: { middlewareMode: true, hmr: false, ws: false },
    // Its ES build imports without file extensions, which Node's loader refuses.
    ssr: { noExternal: ['redux-persist'] },
  });
  try {
    const drawings = await server.ssrLoadModule(`${START_SCREEN}/drawings.tsx`);
    return (await drawings.drawStartScreens()) as Record<string, string>;
  } finally {
    await server.close();
  }
}

/** The start page's script (start.ts) with what it is built with inside, as one minified script. */
async function startScript(drawings: Record<string, string>, applicationScript: string): Promise<string> {
  const drawingsModule = {
    name: 'start-screens',
    resolveId: (source: string) => (source === START_SCREENS_MODULE ? source : null),
    load: (id: string) =>
      id === START_SCREENS_MODULE
        ? `export const drawings = ${JSON.stringify(drawings)};\n` +
          `export const applicationScript = ${JSON.stringify(applicationScript)};`
        : null,
  };
  const chunk = await bundledAlone(`${START_SCREEN}/start.ts`, [drawingsModule]);
  // Inside an inline script, "</script" would end it early; "<\/" is the same text in a string.
  return chunk.code.replace(/<\/(script)/gi, '<\\/$1');
}

/**
 * The built start page holds everything the first screen needs before its first paint: its style
 * sheets inline (a linked one holds back every script of the page until it has arrived), the start
 * script, which draws the mode chooser when the application will open with it and starts the
 * application's script, and a preload of that script.
 */
export function startScreen(): Plugin {
  let configFile: string | false = false;
  let publicDir = '';
  return {
    name: 'start-screen',
    apply: 'build',
    configResolved(config) {
      configFile = config.configFile ?? false;
      publicDir = config.publicDir;
    },
    transformIndexHtml: {
      order: 'post',
      async handler(html, { bundle }) {
        const application = /<script type="module" crossorigin src="([^"]+)"><\/script>/.exec(html);
        if (!application || !bundle) throw new Error('start screen: the start page has no application script');
        const script = await startScript(await drawnStartScreens(configFile), application[1]);
        const withStyles = html.replace(/<link rel="stylesheet"(?: crossorigin)? href="\/([^"]+)"\s*\/?>/g, (_, file: string) => {
          const built = bundle[file];
          let rules: string;
          if (built) {
            if (built.type !== 'asset') throw new Error(`start screen: ${file} is not a style sheet`);
            rules = String(built.source);
            delete bundle[file];
          } else {
            rules = readFileSync(`${publicDir}/${file}`, 'utf8');
          }
          if (/<\/style/i.test(rules)) throw new Error(`start screen: ${file} cannot be put inline`);
          return `<style>${rules}</style>`;
        });
        // The application's script is fetched (and parsed) while the page draws; the start script
        // runs it once the drawing is on the display.
        const preload = `<link rel="modulepreload" crossorigin href="${application[1]}" />`;
        return withStyles
          .replace(/\n(\s*)<\/head>/, (_, indent: string) => `\n${indent}  ${preload}\n${indent}</head>`)
          .replace(application[0], '')
          .replace('<div id="root"></div>', `<div id="root"></div>\n    <script>${script}</script>`);
      },
    },
  };
}
