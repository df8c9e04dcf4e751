// The served site fetches the module next to the page (index.html preloads
// it) and hands over the response, so that it compiles while it streams. The
// single-file page replaces this module with one that holds the bytes inline.
export async function wasmSource() {
  const response = await fetch(new URL('calc_module.wasm', document.baseURI));
  if (!response.ok) throw new Error(`calc_module.wasm: HTTP ${response.status}`);
  return response;
}
