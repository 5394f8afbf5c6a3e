# Prints the size of a program as it ships, against its budget when given one; with ENFORCE,
# fails when it is over the budget:
#   cmake -DPROGRAM=FILE [-DBUDGET_KIB=N [-DENFORCE=ON]] -P PrintSize.cmake
file(SIZE "${PROGRAM}" bytes)
math(EXPR kib "(${bytes} + 1023) / 1024")
get_filename_component(name "${PROGRAM}" NAME)
set(figure "${name}: ${bytes} bytes (${kib} KiB)")
if(NOT DEFINED BUDGET_KIB)
  message(STATUS "${figure}")
elseif(kib GREATER BUDGET_KIB)
  if(ENFORCE)
    message(FATAL_ERROR "${figure}, over its budget of ${BUDGET_KIB} KiB")
  endif()
  message(WARNING "${figure}, over its budget of ${BUDGET_KIB} KiB")
else()
  message(STATUS "${figure} of a budget of ${BUDGET_KIB} KiB")
endif()
