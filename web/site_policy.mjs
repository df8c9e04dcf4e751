// The served site's Content-Security-Policy, written once: build_site.mjs
// puts it in the page's meta element, and the servers (serve_site.mjs, the
// tests') send it as a header with frame-ancestors, which works only there.
// `node web/site_policy.mjs` prints the header lines for another server.
import { pathToFileURL } from 'node:url';

export const SITE_CSP = [
  "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'", "img-src 'self'",
  "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'", "base-uri 'none'", "form-action 'none'",
  "require-trusted-types-for 'script'", 'trusted-types sorvane-calc',
].join('; ');

// `frameAncestors`: who may show the site in a frame; nobody but in tests.
export function siteHeaders(frameAncestors = "'none'") {
  return { 'Content-Security-Policy': `${SITE_CSP}; frame-ancestors ${frameAncestors}` };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  for (const [name, value] of Object.entries(siteHeaders())) console.log(`${name}: ${value}`);
}
