-- Approval levels of purchase orders: orders whose expected total lies
-- between VALOR_MINIMO and VALOR_LIMITE need ASSINATURAS signatures of the
-- level's users (ALCADA_USUARIO).
CREATE TABLE vorna_mat.alcada (
  id_alcada      numeric(6) PRIMARY KEY,
  codigo_empresa numeric(4) NOT NULL,
  valor_minimo   numeric(15,2) NOT NULL DEFAULT 0,
  valor_limite   numeric(15,2) NOT NULL,
  assinaturas    numeric(2) NOT NULL DEFAULT 1
);
CREATE TABLE vorna_mat.alcada_usuario (
  id_alcada numeric(6)  NOT NULL,
  usuario   varchar(30) NOT NULL,
  PRIMARY KEY (id_alcada, usuario)
);
