# Writes the page's service worker with a name for this build: a digest of the files it keeps,
# so any change to them makes browsers fetch the new build.
#   cmake -DPAGE_DIR=<built page> -DTEMPLATE=<sw.js.in> -P WriteServiceWorker.cmake
set(digests "")
foreach(file index.html manifest.webmanifest icon.svg vellumfall.js vellumfall.wasm vellumfall.data)
    file(SHA256 "${PAGE_DIR}/${file}" digest)
    string(APPEND digests "${digest}")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 VF_BUILD_ID)
configure_file("${TEMPLATE}" "${PAGE_DIR}/sw.js" @ONLY)
