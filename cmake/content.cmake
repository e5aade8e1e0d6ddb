# Packs content/ into the folder beside the programs. The packer itself decides what is out of date.

add_custom_target(content ALL)
