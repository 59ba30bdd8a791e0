# Third-party libraries. The Debian packages that hold them are listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
# The game's requests go through cURL built on GnuTLS (Debian's libcurl3-gnutls), whose start sets up nothing of TLS
# that an https transfer does not need; cURL built on OpenSSL starts OpenSSL's configuration, engines and tables at
# curl_global_init even for plain http, 2 MiB of resident pages. Debian's -dev packages of the two builds hold the same
# headers and exclude each other, so either serves for them. cURL's SSH library is started by hand without its crypto
# (host/platform/http_request.cpp), which it would otherwise set up with OpenSSL's engines for no transfer of ours.
find_library(CURL_GNUTLS_LIBRARY NAMES curl-gnutls libcurl-gnutls.so.4)
pkg_check_modules(SSH2 REQUIRED IMPORTED_TARGET libssh2)
if(CURL_GNUTLS_LIBRARY)
    add_library(curl_gnutls SHARED IMPORTED)
    set_target_properties(curl_gnutls PROPERTIES IMPORTED_LOCATION ${CURL_GNUTLS_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES "${CURL_INCLUDE_DIRS}")
    set(HTTP_LIBRARIES curl_gnutls PkgConfig::SSH2)
else()
    set(HTTP_LIBRARIES CURL::libcurl PkgConfig::SSH2)
endif()
find_package(SQLite3 REQUIRED)
# Only the stand-in uses SQLite, so the programs take its archive where there is one: the shared library is loaded and
# bound at every launch, its tables of symbols and relocations read into memory (0.2 MiB), even when the stand-in runs
# apart.
find_library(SQLITE_ARCHIVE libsqlite3.a)
if(SQLITE_ARCHIVE)
    add_library(sqlite_archive STATIC IMPORTED)
    set_target_properties(sqlite_archive PROPERTIES IMPORTED_LOCATION ${SQLITE_ARCHIVE}
        INTERFACE_INCLUDE_DIRECTORIES "${SQLite3_INCLUDE_DIRS}"
        INTERFACE_LINK_LIBRARIES "m;${CMAKE_DL_LIBS};Threads::Threads")
    set(SQLITE_LIBRARY sqlite_archive)
else()
    set(SQLITE_LIBRARY SQLite::SQLite3)
endif()
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer fontconfig freetype2 libjpeg)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
