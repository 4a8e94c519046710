import "../parts"

Walker { skin: "coco_nutt"; influencer: true }
