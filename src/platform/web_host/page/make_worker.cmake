# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSITE=DIR -DTEMPLATE=FILE -DWORKER=NAME -P make_worker.cmake
# Writes the service worker SITE/WORKER from TEMPLATE: the cache named by a
# hash of the names and contents of all the other files of SITE, and the
# list of those files, which the worker caches.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${WORKER})
list(SORT files)
set(hashes "")
set(quoted "")
foreach(file IN LISTS files)
  if(IS_DIRECTORY ${SITE}/${file})
    message(FATAL_ERROR "${SITE}/${file}: the site is one folder of files")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 site_hash "${hashes}")
string(SUBSTRING ${site_hash} 0 16 site_hash)
set(ALEMBO_CACHE alembo-${site_hash})
list(JOIN quoted ", " ALEMBO_FILES)
configure_file(${TEMPLATE} ${SITE}/${WORKER}.new @ONLY)
file(RENAME ${SITE}/${WORKER}.new ${SITE}/${WORKER})
