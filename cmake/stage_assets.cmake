# Copies SOURCE to TARGET, merging each texts/<locale>/*.txt into one Localization/<locale>.txt and
# packing game_configs/ into its bundle.
file(REMOVE_RECURSE ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET} REGEX "/assets/(texts|game_configs)$" EXCLUDE)

set(bundles ${TARGET}/Bundles/Android)
file(MAKE_DIRECTORY ${bundles})
file(GLOB game_configs RELATIVE ${SOURCE}/game_configs ${SOURCE}/game_configs/*.json)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${bundles}/b_game_configs --format=zip ${game_configs}
                WORKING_DIRECTORY ${SOURCE}/game_configs COMMAND_ERROR_IS_FATAL ANY)

function(read_texts locale result)
  set(merged "")
  file(GLOB text_files ${SOURCE}/texts/${locale}/*.txt)
  foreach(text_file IN LISTS text_files)
    file(READ ${text_file} texts)
    string(STRIP "${texts}" texts)
    string(APPEND merged "${texts}\n")
  endforeach()
  set(${result} "${merged}" PARENT_SCOPE)
endfunction()

file(GLOB translations RELATIVE ${SOURCE}/texts ${SOURCE}/texts/*)
list(REMOVE_ITEM translations en_US)
list(JOIN translations "\n" lines)
file(WRITE ${TARGET}/Localization/translations.txt "${lines}\n")

read_texts(en_US english)
file(WRITE ${TARGET}/Localization/en_US.txt "${english}")

# The app has no fallback from one locale to another. So every translation, and every locale that start-up
# may choose, begins with the English texts, which its own later lines replace.
foreach(locale IN LISTS translations ITEMS zh_CN cs_CZ fr_FR de_DE it_IT ru_RU uk_UA)
  read_texts(${locale} own)
  file(WRITE ${TARGET}/Localization/${locale}.txt "${english}${own}")
endforeach()
