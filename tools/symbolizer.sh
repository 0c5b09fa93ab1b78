# Sourced by tools/test.sh and tools/fuzz.sh: points the sanitizer and fuzzer runtimes at
# llvm-symbolizer (the one beside the installed clang first), so that their reports name
# functions, files and lines.
zb_symbolizer=""
if zb_clang=$(command -v clang 2>/dev/null); then
  zb_candidate=$(dirname "$(readlink -f "$zb_clang")")/llvm-symbolizer
  [ -x "$zb_candidate" ] && zb_symbolizer=$zb_candidate
fi
[ -n "$zb_symbolizer" ] || zb_symbolizer=$(command -v llvm-symbolizer 2>/dev/null || true)
if [ -n "$zb_symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH=$zb_symbolizer UBSAN_SYMBOLIZER_PATH=$zb_symbolizer LSAN_SYMBOLIZER_PATH=$zb_symbolizer
else
  echo "llvm-symbolizer not found: sanitizer reports will show addresses only (tools/deps.sh installs it)" >&2
fi
unset zb_clang zb_candidate zb_symbolizer
