-- The employee row's photo (the file's content and its name, without folder)
-- and signature (a bitmap file's content).
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS foto bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo_foto varchar(30),
  ADD COLUMN IF NOT EXISTS assinatura bytea;
