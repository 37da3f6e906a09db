# The tests' temporary folder: made empty before the tests (without CHECK),
# and afterwards (CHECK=ON) required to hold nothing that a test left.
if(NOT CHECK)
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
  return()
endif()
file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*" "${DIR}/.*")
if(left)
  message(FATAL_ERROR "the tests left behind in ${DIR}: ${left}")
endif()
