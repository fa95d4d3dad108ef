-- Write-off types and paying accounts a user may use. A user without rows
-- may use every type; a type without account rows for the user, every account.
CREATE TABLE vorna_fin.tipo_baixa_usuario (
  codigo_tipo_baixa         numeric(6)  NOT NULL,
  usuario                   varchar(30) NOT NULL,
  sequencial_conta_corrente numeric(12)
);
