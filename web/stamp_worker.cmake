# Writes the service worker into the site with the bundle's version (a hash of the files it
# keeps) and their list. Run with -DSOURCE=<sw.js> -DSITE=<site folder> -DFILES=<a;b;...>.
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${hash}")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 MAZE_BUNDLE_VERSION)
set(MAZE_BUNDLE_FILES ${quoted})
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
