// The served site fetches the module next to the page. The single-file page
// replaces this module with one that holds the module's bytes inline.
export async function wasmBytes() {
  const response = await fetch(new URL('calc_module.wasm', document.baseURI));
  if (!response.ok) throw new Error(`calc_module.wasm: HTTP ${response.status}`);
  return response.arrayBuffer();
}
