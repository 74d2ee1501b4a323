# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE). CPack dates every
# entry by SOURCE_DATE_EPOCH, here the build's source date; a zip stores local
# times, so they are UTC's whatever the packer's time zone.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_COLUMN_TRICK_SOURCE_DATE})
set(ENV{TZ} UTC0)
