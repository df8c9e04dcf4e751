// A small static file server for the built site, on 127.0.0.1 only: what
// `./run.sh --web` serves and what the web tests open.
//
// node web/serve_site.mjs DIR PORT
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

import { siteHeaders } from './site_policy.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function fileFor(root, url) {
  const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Resolves to { server, url } once listening; port 0 picks a free port.
// `headers` go with every file: the site's policy unless told otherwise.
export function serveDirectory(root, { port = 0, headers = siteHeaders() } = {}) {
  const server = createServer((request, response) => {
    const file = fileFor(normalize(resolve(root)), request.url);
    if (!file) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    response.writeHead(200, {
      ...headers,
      'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': 'no-store',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolvePromise({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

// The address is printed only once the server listens, so that it is never
// another program's; a port in use is one line, not a stack trace.
if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, port] = process.argv.slice(2);
  try {
    const { url } = await serveDirectory(root, { port: Number(port) });
    console.log(`serve_site: the page is at ${url} (Ctrl+C stops the server)`);
  } catch (error) {
    console.error(error.code === 'EADDRINUSE'
      ? `serve_site: port ${port} is already in use; choose another with CALC_WEB_PORT, e.g. CALC_WEB_PORT=8001 ./run.sh --web`
      : `serve_site: cannot serve on 127.0.0.1:${port}: ${error.message}`);
    process.exitCode = 1;
  }
}
