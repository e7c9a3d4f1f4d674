# Writes OUTPUT, a C++ source defining one string constant per JSON file of
# INPUTS (k<Stem>Json, e.g. kFruitsJson for fruits.json), so that the item
# descriptions are compiled into the painter and every generator sees them.
set(source "// Generated from content/data; edit the JSON files instead.\nnamespace content {\n")
foreach(input IN LISTS INPUTS)
  get_filename_component(stem "${input}" NAME_WE)
  string(SUBSTRING "${stem}" 0 1 first)
  string(TOUPPER "${first}" first)
  string(SUBSTRING "${stem}" 1 -1 rest)
  file(READ "${input}" text)
  string(APPEND source "extern const char k${first}${rest}Json[];\nconst char k${first}${rest}Json[] = R\"json(${text})json\";\n")
endforeach()
string(APPEND source "}  // namespace content\n")
file(WRITE "${OUTPUT}.tmp" "${source}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
