# Flags of every target of the web build. The engine stops a calculation with
# longjmp; WebAssembly's own exception handling carries that jump without
# calls out to JavaScript, so the module needs no JavaScript glue.
add_compile_options(-sSUPPORT_LONGJMP=wasm)
add_link_options(-sSUPPORT_LONGJMP=wasm)
