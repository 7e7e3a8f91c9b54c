# Copies SOURCE to TARGET, merging each texts/<locale>/*.txt into one Localization/<locale>.txt.
file(REMOVE_RECURSE ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET} REGEX "/assets/texts$" EXCLUDE)

file(GLOB locales RELATIVE ${SOURCE}/texts ${SOURCE}/texts/*)
foreach(locale IN LISTS locales)
  file(GLOB text_files ${SOURCE}/texts/${locale}/*.txt)
  foreach(text_file IN LISTS text_files)
    file(READ ${text_file} texts)
    string(STRIP "${texts}" texts)
    file(APPEND ${TARGET}/Localization/${locale}.txt "${texts}\n")
  endforeach()
endforeach()
