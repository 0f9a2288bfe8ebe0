# Packs what CPack has installed into its staging directory into a zip that
# is the same, byte for byte, whenever the same sources are packed: the
# machine, the directory, the user and the time of the build leave no trace
# in it. CPack's External generator runs this script; CMakeLists.txt sets
# the CPACK_ZHJEGY_* variables.
#
# - Every file's time is the time of the sources' last commit, or
#   SOURCE_DATE_EPOCH (seconds since 1970) when that is set. Sources without
#   their git history (a source archive, say) get a fixed time instead,
#   CPACK_ZHJEGY_FALLBACK_EPOCH.
# - The files go in in byte order of their paths, with no entries of their
#   own for folders.
# - The programs are mode 755, every other file 644.
# - Info-ZIP's zip stores no extra fields (-X: no owner, no access or
#   change time), and its times are taken in UTC.

set(staging "${CPACK_TEMPORARY_DIRECTORY}")
set(zip "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip")

# The files' time.
set(epoch "${CPACK_ZHJEGY_FALLBACK_EPOCH}")  # For sources without git.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
elseif(CPACK_ZHJEGY_GIT)
  # Only the sources' own history counts, not that of a repository that
  # happens to hold them.
  execute_process(
    COMMAND "${CPACK_ZHJEGY_GIT}" rev-parse --show-toplevel
    WORKING_DIRECTORY "${CPACK_ZHJEGY_SOURCE_DIR}"
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${CPACK_ZHJEGY_SOURCE_DIR}" source)
    if(top STREQUAL source)
      execute_process(
        COMMAND "${CPACK_ZHJEGY_GIT}" log -1 --format=%ct
        WORKING_DIRECTORY "${CPACK_ZHJEGY_SOURCE_DIR}"
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "zip: not a time in seconds since 1970: '${epoch}'")
endif()
# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set.
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC)

file(GLOB_RECURSE files RELATIVE "${staging}" "${staging}/*")
list(SORT files)
foreach(f IN LISTS files)
  if(f IN_LIST CPACK_ZHJEGY_PROGRAMS)
    file(CHMOD "${staging}/${f}" PERMISSIONS OWNER_READ OWNER_WRITE
         OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${staging}/${f}" PERMISSIONS OWNER_READ OWNER_WRITE
         GROUP_READ WORLD_READ)
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC "${CPACK_ZHJEGY_TOUCH}" -t "${stamp}"
          ${files}
  WORKING_DIRECTORY "${staging}"
  COMMAND_ERROR_IS_FATAL ANY)
# zip adds to an archive that exists: start from none.
file(REMOVE "${zip}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC "${CPACK_ZHJEGY_ZIP}" -X -D -q
          "${zip}" ${files}
  WORKING_DIRECTORY "${staging}"
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${zip}")
