// A link as the window draws it: a plain label, then the clickable name
// that opens the address in a new tab. The label part opens nothing.
export function fillLink(labelElement, anchorElement, linkText, address) {
  labelElement.textContent = linkText.label;
  anchorElement.textContent = linkText.name;
  anchorElement.href = address;
}
