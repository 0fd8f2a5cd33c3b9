# Writes the kernel's entries (see KernelLoader.cpp): for every function the kernel library defines, a
# hidden function of the same name that jumps through its slot of a table, the slot first pointing to
# a stub that passes the slot's index to the loader. Run as a script:
#   cmake -DNM=nm -DLIBRARY=libkernel.so -DOUTPUT=KernelEntries.cpp -P WriteKernelEntries.cmake
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot list ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(functions)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) T ")
    list(APPEND functions ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_ITEM functions _init _fini)
list(LENGTH functions count)
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} defines no functions")
endif()

set(code "")
set(slots "")
set(names "")
set(index 0)
foreach(function IN LISTS functions)
  math(EXPR offset "${index} * 8")
  string(APPEND code "\t.globl\t${function}\n\t.hidden\t${function}\n\t.type\t${function}, @function\n"
    "${function}:\n\tjmpq\t*veltrane_kernel_entries+${offset}(%rip)\n\t.size\t${function}, .-${function}\n"
    ".Lload_${index}:\n\tmovl\t$${index}, %r11d\n\tjmp\tveltrane_kernel_load_and_jump\n")
  string(APPEND slots "\t.quad\t.Lload_${index}\n")
  string(APPEND names "  \"${function}\",\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Made by WriteKernelEntries.cmake from ${LIBRARY}.
asm(R\"(
\t.pushsection .text
${code}\t.popsection
\t.pushsection .data
\t.balign\t8
\t.globl\tveltrane_kernel_entries
\t.hidden\tveltrane_kernel_entries
veltrane_kernel_entries:
${slots}\t.popsection
)\");

extern \"C\" {
__attribute__((visibility(\"hidden\"))) extern const char* const veltrane_kernel_entry_names[];
__attribute__((visibility(\"hidden\"))) extern const unsigned long veltrane_kernel_entry_count;
const char* const veltrane_kernel_entry_names[] = {
${names}};
const unsigned long veltrane_kernel_entry_count = ${count};
}
")
# Written only when it changes, so that a kernel rebuilt with the same functions relinks nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
