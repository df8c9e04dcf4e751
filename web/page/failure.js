// What the page says where the result would be when the calculator cannot
// work: the browser has no WebAssembly, the module did not arrive or did not
// start, or a calculation failed in a way it never should.
const detail = (error) => (error instanceof Error ? `${error.name}: ${error.message}` : String(error));

// `loaded`: whether the module's bytes had arrived.
export function startFailure(error, loaded) {
  if (typeof WebAssembly !== 'object') return 'This browser cannot run the calculator: it has no WebAssembly.';
  if (!loaded) return `The calculator could not be loaded (${detail(error)}). Check the connection and reload the page.`;
  return `The calculator could not start in this browser (${detail(error)}).`;
}

export function calculationFailure(error) {
  return `The calculation failed unexpectedly (${detail(error)}). Reload the page to start again.`;
}
