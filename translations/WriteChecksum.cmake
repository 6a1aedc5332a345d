# Writes the SHA-256 sum of FILE into OUT as sha256sum prints it, so that the game (and
# `sha256sum -c`) can tell a damaged copy from the one built.
file(SHA256 ${FILE} _sum)
get_filename_component(_name ${FILE} NAME)
file(WRITE ${OUT} "${_sum}  ${_name}\n")
