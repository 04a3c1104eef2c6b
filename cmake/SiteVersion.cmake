# Makes the page's service worker from its template: the cache's name is a
# hash of every file of the site (HASHED: names and contents), and FILES is
# what it keeps up front. Run as a script at build time:
#   cmake -DSITE=DIR -DTEMPLATE=sw.js -DOUTPUT=DIR/sw.js -DFILES="a;b;..." -DHASHED="a;b;c;..." -P SiteVersion.cmake
set(summary "")
set(listed "")
foreach(f ${HASHED})
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND summary "${f} ${digest}\n")
endforeach()
foreach(f ${FILES})
  if(f STREQUAL "index.html")
    set(f "./")
  endif()
  string(APPEND listed "'${f}', ")
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 ZELTO_SITE_VERSION)
string(REGEX REPLACE ", $" "" ZELTO_SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
