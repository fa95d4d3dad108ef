-- What made a conversion item: 'B' a complementary or substitute slip.
ALTER TABLE vorna_fin.item_conversao_receber ADD COLUMN IF NOT EXISTS origem varchar(1);
