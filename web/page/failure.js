// What the page says where the result would be when the calculator cannot
// work: the browser has no WebAssembly, the module did not arrive or did not
// start, or a calculation failed in a way it never should.

// `loaded`: whether the module's bytes had arrived.
export function startFailure(error, loaded) {
  if (typeof WebAssembly !== 'object') return 'This browser cannot run the calculator: it has no WebAssembly.';
  if (!loaded) return `The calculator could not be loaded (${error}). Check the connection and reload the page.`;
  return `The calculator could not start in this browser (${error}).`;
}

export function calculationFailure(error) {
  return `The calculation failed unexpectedly (${error}). Reload the page to start again.`;
}
